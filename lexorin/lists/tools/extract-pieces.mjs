// Derives the name and place pieces under lists/pieces/ from the locale data
// of the MIT-licensed npm package @faker-js/faker and from the name list of
// the MIT-licensed npm package humannames. Not part of the build: run it by
// hand after `npm pack` of both packages and unpacking the archives:
//
//   node lists/tools/extract-pieces.mjs /path/to/faker/package lists/pieces \
//       /path/to/humannames/package /usr/share/dict/american-english
//
// The humannames list also holds everyday words; only its capitalised words
// are taken, and none that the English word list (Debian package wamerican)
// holds in lower case ("Street", "Sales", "Baker"), no title or card label
// ("Ceo", "Ing", "Ext") and none that a company, place or phrase list of ours
// holds.
//
// Each source entry is cut into the words the card line reader would deliver
// (it breaks words at blanks, hyphens, slashes, full stops and at every
// apostrophe that does not follow a capital O), particles such as "de" or
// "van" are dropped, Vietnamese words lose their tone marks, and only words
// of two or more letters that code page 1252 can hold are kept.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [packageDir, outDir, humannamesDir, dictionaryFile] = process.argv.slice(2);
// The company designators and keywords (general lists 1 and 78) stay out of
// the place words.
const listWords = (file) => readFileSync(join(outDir, '..', file), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#') && !l.startsWith('@')).map((l) => l.toLowerCase());
const COMPANY_WORDS = new Set([...listWords('general/001-company-designators.txt'),
  ...listWords('general/078-company-keywords.txt')]);
const notCompany = (w) => !COMPANY_WORDS.has(w.toLowerCase());
const { allLocales } = await import(join(packageDir, 'dist/index.js'));
const version = (await import(join(packageDir, 'package.json'), { with: { type: 'json' } })).default.version;

const flat = (y) => Array.isArray(y) ? y : y && typeof y === 'object' ? Object.values(y).flatMap(flat) : [];
const take = (loc, path) => {
  let x = allLocales[loc];
  for (const k of path.split('.')) x = x?.[k];
  return flat(x).filter((s) => typeof s === 'string');
};

const cp1252 = new Set();
{
  const decoder = new TextDecoder('windows-1252');
  for (let b = 0x20; b < 0x100; ++b) {
    const ch = decoder.decode(new Uint8Array([b]));
    if (b !== 0x7f && !(b >= 0x80 && b < 0xa0 && ch.codePointAt(0) < 0xa0)) cp1252.add(ch);
  }
}
const in1252 = (w) => [...w].every((c) => cp1252.has(c));

const PARTICLES = new Set(['de', 'del', 'della', 'delle', 'dello', 'dei', 'degli', 'di', 'da', 'das',
  'do', 'dos', 'du', 'des', 'van', 'von', 'der', 'den', 'ten', 'ter', 'te', 'la', 'le', 'lo', 'les',
  'y', 'e', 'i', 'zu', 'zur', 'vom', 'het', 'al', 'el', 'bin', 'binti', 'bint', 'ibn', 'st', 'am',
  'im', 'an', 'auf', 'sur', 'sous', 'en', 'et', 'aux', 'au', 'vor', 'ob', 'bei', 'und',
  'new', 'north', 'south', 'east', 'west', 'northern', 'southern', 'eastern', 'western', 'upper',
  'lower', 'great', 'little', 'saint', 'sankt', 'san', 'santa', 'santo', 'são', 'county', 'city',
  'bad', 'nord', 'sud', 'ost', 'the', 'of', 'and']);

const stripTones = (w) => w.normalize('NFD').replace(/\p{M}/gu, '').replace(/đ/g, 'd').replace(/Đ/g, 'D');

// The words a card line would deliver for one source entry.
const wordsOf = (entry, { tones = false } = {}) => {
  let s = entry.replace(/\u2019/g, "'");
  if (tones) s = stripTones(s);
  s = s.replace(/(^|[^O])'/g, '$1 ');
  return s.split(/[\s\-\/.,()]+/).filter((w) => w.length >= 2 && /^[\p{L}']+$/u.test(w) &&
      !PARTICLES.has(w.toLowerCase()) && in1252(w) && !/^'|'$/.test(w));
};
// Only entries that are one word already (for city names).
const singleWords = (entries) => entries.filter((e) => /^[\p{L}]+$/u.test(e) && e.length >= 3 && in1252(e));

const write = (name, header, entries, origin = null) => {
  const seen = new Map();
  for (const e of entries) {
    const key = e.toLowerCase();
    if (!seen.has(key)) seen.set(key, e);
  }
  const lines = [...seen.values()].sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase(), 'en'));
  const text = header.trim().split('\n').map((l) => `# ${l}`.trimEnd()).join('\n') +
      `\n# Derived from ${origin ?? `@faker-js/faker ${version}`} (MIT licence) by lists/tools/extract-pieces.mjs.\n` +
      lines.join('\n') + '\n';
  writeFileSync(join(outDir, name), text);
  console.log(`${name}: ${lines.length}`);
};

const names = (locs, kind, opts) => locs.flatMap((l) => take(l, `person.${kind}`)).flatMap((e) => wordsOf(e, opts));

const GROUPS = {
  english: ['en', 'en_AU', 'en_GB', 'en_IE', 'en_CA', 'en_ZA'],
  african: ['en_NG', 'en_GH', 'yo_NG', 'zu_ZA', 'af_ZA'],
  southasian: ['en_IN', 'en_NP'],
  indonesian: ['id_ID'],
  central: ['pl', 'cs_CZ', 'sk', 'hu', 'hr', 'sr_RS_latin', 'sl_SI', 'ro', 'lv'],
  turkic: ['tr', 'az', 'uz_UZ_latin', 'ku_kmr_latin'],
  french: ['fr', 'fr_BE', 'fr_CH', 'fr_CA', 'fr_LU', 'fr_SN'],
  german: ['de', 'de_AT', 'de_CH'],
  iberian: ['es', 'es_MX', 'pt_PT', 'pt_BR'],
  italian_dutch_nordic: ['it', 'nl', 'nl_BE', 'sv', 'nb_NO', 'da', 'fi'],
};
const LABEL = {
  english: 'English-speaking countries (en, en_AU, en_GB, en_IE, en_CA, en_ZA)',
  african: 'Nigeria, Ghana and South Africa (en_NG, en_GH, yo_NG, zu_ZA, af_ZA)',
  southasian: 'India and Nepal, romanised (en_IN, en_NP)',
  indonesian: 'Indonesia (id_ID)',
  central: 'Poland, Czechia, Slovakia, Hungary, Croatia, Serbia, Slovenia, Romania and Latvia (pl, cs_CZ, sk, hu, hr, sr_RS_latin, sl_SI, ro, lv), only the names that code page 1252 can hold',
  turkic: 'Turkey, Azerbaijan, Uzbekistan and Kurdistan, Latin script (tr, az, uz_UZ_latin, ku_kmr_latin), only the names that code page 1252 can hold',
  french: 'France, Belgium, Switzerland, Canada, Luxembourg and Senegal (fr, fr_BE, fr_CH, fr_CA, fr_LU, fr_SN)',
  german: 'Germany, Austria and Switzerland (de, de_AT, de_CH)',
  iberian: 'Spain, Mexico, Portugal and Brazil (es, es_MX, pt_PT, pt_BR)',
  italian_dutch_nordic: 'Italy, the Netherlands, Belgium (Dutch), Sweden, Norway, Denmark and Finland (it, nl, nl_BE, sv, nb_NO, da, fi)',
};
for (const [group, locs] of Object.entries(GROUPS)) {
  write(`given-names-${group.replace(/_/g, '-')}.txt`,
      `Given names of ${LABEL[group]}, one word each as a card line delivers it.`,
      names(locs, 'first_name'));
  write(`surnames-${group.replace(/_/g, '-')}.txt`,
      `Surnames of ${LABEL[group]}, one word each as a card line delivers it.`,
      names(locs, 'last_name'));
}
write('names-vietnamese.txt',
    'Vietnamese surnames and the syllables of Vietnamese given names, without tone marks, as cards romanise them (vi).',
    [...names(['vi'], 'last_name', { tones: true }), ...names(['vi'], 'first_name', { tones: true })]);
write('surnames-cantonese.txt', 'Romanised Cantonese surnames of Hong Kong (en_HK).', names(['en_HK'], 'last_name'));

const CITY_LOCS = ['en', 'en_CA', 'de', 'de_AT', 'de_CH', 'fr', 'fr_CH', 'it', 'es', 'pt_PT', 'da', 'fi', 'id_ID'];
write('cities.txt',
    `Names of cities and towns that are a single word, from the locales ${CITY_LOCS.join(', ')}.`,
    singleWords(CITY_LOCS.flatMap((l) => take(l, 'location.city_name'))).filter(notCompany));
const REGION_LOCS = ['en', 'en_CA', 'en_AU', 'en_GB', 'de', 'de_AT', 'de_CH', 'fr', 'it', 'es', 'nl', 'pt_PT', 'id_ID'];
write('regions.txt',
    `Words of the names of states, provinces, regions and counties, from the locales ${REGION_LOCS.join(', ')}; "Noord-Holland" gives "Noord" and "Holland".`,
    REGION_LOCS.flatMap((l) => [...take(l, 'location.state'), ...take(l, 'location.county')]).flatMap((e) => wordsOf(e))
      .filter((w) => w.length >= 3 && notCompany(w)));
const STREET_LOCS = ['en', 'en_GB', 'en_AU', 'es', 'it', 'nl', 'sv', 'nb_NO'];
const PREFIX_LOCS = ['fr', 'fr_BE', 'pt_PT', 'es_MX', 'id_ID', 'sv', 'nb_NO'];
write('street-types.txt',
    `Street and road types, from the street suffixes of ${STREET_LOCS.join(', ')} and the street prefixes of ${PREFIX_LOCS.join(', ')}; "Av." gives "Av".`,
    [...STREET_LOCS.flatMap((l) => take(l, 'location.street_suffix')),
     ...PREFIX_LOCS.flatMap((l) => take(l, 'location.street_prefix'))].flatMap((e) => wordsOf(e))
      .filter(notCompany));

if (humannamesDir) {
  const everyday = new Set(readFileSync(dictionaryFile, 'utf8').split('\n').filter((w) => /^[a-z]+$/.test(w)));
  const OUR_WORDS = new Set([...COMPANY_WORDS,
    ...['general/002-company-name-endings.txt', 'general/006-place-words.txt',
        'general/095-company-phrases-one-word.txt', 'general/096-company-phrases-two-words.txt',
        'general/097-company-phrases-three-words.txt'].flatMap((f) => listWords(f).flatMap((l) => l.split(' '))),
    ...['pieces/cities.txt', 'pieces/regions.txt', 'pieces/street-types.txt'].flatMap(listWords),
    // titles, degrees and card labels that the collection holds as names
    'ceo', 'eng', 'ing', 'mba', 'hon', 'aca', 'dir', 'ext', 'fon', 'mag']);
  const hn = (await import(join(humannamesDir, 'package.json'), { with: { type: 'json' } })).default;
  const all = readFileSync(join(humannamesDir, 'list.txt'), 'utf8').split('\n').map((l) => l.trim()).filter(Boolean);
  write('names-humannames.txt',
      'Given names and surnames, mostly of the English-speaking countries, from a\n' +
      'collection of about 200,000 names gathered from censuses and public\n' +
      'profiles: one word each as a card line delivers it, capitalised, of three\n' +
      'or more letters, and neither an everyday English word nor a word of the\n' +
      'company, place and phrase lists.',
      all.flatMap((e) => wordsOf(e)).filter((w) => w.length >= 3 && /^\p{Lu}\p{Ll}/u.test(w) &&
          !everyday.has(w.toLowerCase()) && !OUR_WORDS.has(w.toLowerCase())),
      `humannames ${hn.version}`);
}
