// The page: sends a card (image or text) to POST /v1/read twice, for the
// result JSON and for the overlay picture, and shows both. The downloads:
// while no field is edited, the reader's own vCard and CSV (the card sent
// again with ?format=vcard or csv); once one is, the page writes them from
// the fields as the user left them.
"use strict";

const $ = (id) => document.getElementById(id);
let cardName = "card";
let cardUid = "";  // the reader's UID of the card read
let lastRead = null;  // what was sent: { body, type, url(format) }
let edited = false;   // a field changed since the card was read

function setStatus(text, isError) {
  $("status").textContent = text;
  $("status").classList.toggle("error", Boolean(isError));
}

async function loadLanguages() {
  try {
    const version = await (await fetch("/v1/version")).json();
    for (const l of version.languages) {
      if (l.name === "auto" || l.name === "eng") continue;
      const option = document.createElement("option");
      option.value = l.name;
      option.textContent = l.name + " (" + l.description + ")";
      $("language").appendChild(option);
    }
  } catch (e) {
    setStatus("The service did not answer: " + e.message, true);
  }
}

function readUrl(input, format, language) {
  const params = new URLSearchParams({ input: input, format: format });
  if (language) params.set("language", language);
  return "/v1/read?" + params.toString();
}

async function post(url, body, type, accept) {
  const response = await fetch(url, {
    method: "POST", body: body, headers: { "Content-Type": type, "Accept": accept } });
  if (!response.ok) {
    let message = response.statusText;
    try { message = (await response.json()).error; } catch (e) { /* not JSON */ }
    throw new Error(message + " (" + response.status + ")");
  }
  return response;
}

// `name` says what is read; `stem` names the downloads.
async function read(body, input, type, name, stem) {
  setStatus("Reading " + name + "…");
  const language = $("language").value;
  try {
    const [json, overlay] = await Promise.all([
      post(readUrl(input, "json", language), body, type, "application/json"),
      post(readUrl(input, "overlay", language), body, type, "image/svg+xml"),
    ]);
    const result = await json.json();
    const picture = await overlay.blob();
    cardName = stem.replace(/[^\w.-]+/g, "_") || "card";
    lastRead = { body: body, type: type, url: (format) => readUrl(input, format, language) };
    show(result, picture);
    setStatus("Read " + name + ": " + result.lines.length + " lines.");
  } catch (e) {
    setStatus("Could not read " + name + ": " + e.message, true);
  }
}

function show(result, picture) {
  const s = result.summary || {};
  cardUid = (result.contact && result.contact.uid) || "";
  $("f-name").value = s.name || "";
  $("f-title").value = s.title || "";
  $("f-company").value = s.company || "";
  $("f-tel").value = (s.telephones || []).join("\n");
  $("f-email").value = (s.emails || []).join("\n");
  $("f-url").value = (s.urls || []).join("\n");
  $("f-address").value = (s.address || []).join("\n");
  const img = $("overlay");
  if (img.src) URL.revokeObjectURL(img.src);
  img.src = URL.createObjectURL(picture);
  $("result").hidden = false;
  edited = false;
}

function readFile(file) {
  if (!file) return;
  const type = file.type || "application/octet-stream";
  read(file, "image", type, file.name, file.name.replace(/\.[^.]*$/, ""));
}

// The fields as the user left them.
function contact() {
  const lines = (id) => $(id).value.split("\n").map((l) => l.trim()).filter((l) => l);
  return {
    name: $("f-name").value.trim(), title: $("f-title").value.trim(),
    company: $("f-company").value.trim(), telephones: lines("f-tel"),
    emails: lines("f-email"), urls: lines("f-url"), address: lines("f-address"),
  };
}

// vCard 4.0 (RFC 6350): values escaped, lines folded at 75 octets.
function vcardEscape(text) {
  return text.replace(/\\/g, "\\\\").replace(/,/g, "\\,").replace(/;/g, "\\;")
             .replace(/\n/g, "\\n");
}

function vcardFold(line) {
  const bytes = new TextEncoder();
  let out = "", current = "", size = 0;
  for (const ch of line) {
    const n = bytes.encode(ch).length;
    if (size + n > 75) { out += current + "\r\n "; current = ""; size = 1; }
    current += ch; size += n;
  }
  return out + current + "\r\n";
}

// A telephone line's kind from its label words, and its number.
function telephone(text) {
  const start = text.search(/[+(0-9]/);
  const label = (start < 0 ? text : text.slice(0, start)).toLowerCase();
  const number = start < 0 ? text : text.slice(start).trim();
  let type = "work,voice";
  if (/fax/.test(label)) type = "work,fax";
  else if (/mob|cell|handy|gsm|port/.test(label)) type = "work,cell";
  return "TEL;TYPE=" + type + ";VALUE=text:" + vcardEscape(number);
}

// A random (version 4) UUID, for a card the reader gave none: address
// books such as khard keep only cards with a UID. getRandomValues works on
// plain http too, where randomUUID does not.
function uuid() {
  const b = crypto.getRandomValues(new Uint8Array(16));
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = Array.from(b, (x) => x.toString(16).padStart(2, "0")).join("");
  return h.slice(0, 8) + "-" + h.slice(8, 12) + "-" + h.slice(12, 16) + "-" +
         h.slice(16, 20) + "-" + h.slice(20);
}

function vcard(c) {
  const words = c.name.split(/\s+/).filter((w) => w);
  const family = words.length > 1 ? words[words.length - 1] : c.name;
  const given = words.length > 1 ? words.slice(0, -1).join(" ") : "";
  const out = ["BEGIN:VCARD", "VERSION:4.0", "UID:" + (cardUid || "urn:uuid:" + uuid()), "FN:" + vcardEscape(c.name || c.company || "card"),
               "N:" + vcardEscape(family) + ";" + vcardEscape(given) + ";;;"];
  if (c.company) out.push("ORG:" + vcardEscape(c.company));
  if (c.title) out.push("TITLE:" + vcardEscape(c.title));
  for (const t of c.telephones) out.push(telephone(t));
  for (const e of c.emails) out.push("EMAIL;TYPE=work:" + vcardEscape(e));
  for (const u of c.urls) {
    out.push("URL;TYPE=work:" + vcardEscape(/^[a-z]+:/i.test(u) ? u : "http://" + u));
  }
  if (c.address.length) {
    const label = c.address.join("^n").replace(/"/g, "^'");
    out.push("ADR;TYPE=work;LABEL=\"" + label + "\":;;" +
             c.address.map(vcardEscape).join(",") + ";;;;");
  }
  out.push("END:VCARD");
  return out.map(vcardFold).join("");
}

// CSV (RFC 4180): a header and one record; several values in one cell
// are joined by "; ".
function csv(c) {
  const cell = (v) => {
    const text = Array.isArray(v) ? v.join("; ") : v;
    return /[",\r\n]/.test(text) ? "\"" + text.replace(/"/g, "\"\"") + "\"" : text;
  };
  const header = ["name", "title", "company", "telephones", "emails", "urls", "address"];
  return header.join(",") + "\r\n" + header.map((k) => cell(c[k])).join(",") + "\r\n";
}

function download(text, type, fileName) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([text], { type: type }));
  a.download = fileName;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// A download in `format`: the reader's own while nothing was edited, else
// what `write` makes of the fields.
async function offer(format, type, suffix, write) {
  let text;
  if (!edited && lastRead) {
    try {
      const answer = await post(lastRead.url(format), lastRead.body, lastRead.type, type);
      text = await answer.text();
    } catch (e) {
      setStatus("Could not write the " + format + ": " + e.message, true);
      return;
    }
  } else {
    text = write();
  }
  download(text, type, cardName + suffix);
}

function start() {
  loadLanguages();
  $("file").addEventListener("change", () => readFile($("file").files[0]));
  const drop = $("drop");
  drop.addEventListener("keydown", (e) => {
    if (e.target === drop && (e.key === "Enter" || e.key === " ")) {
      e.preventDefault();
      $("file").click();
    }
  });
  drop.addEventListener("dragover", (e) => { e.preventDefault(); drop.classList.add("over"); });
  drop.addEventListener("dragleave", () => drop.classList.remove("over"));
  drop.addEventListener("drop", (e) => {
    e.preventDefault();
    drop.classList.remove("over");
    readFile(e.dataTransfer.files[0]);
  });
  $("read-text").addEventListener("click", () => {
    const text = $("text").value;
    if (!text.trim()) { setStatus("Paste the card's text first.", true); return; }
    read(new Blob([text], { type: "text/plain" }), "text", "text/plain; charset=utf-8",
         "the text", "card");
  });
  $("fields").addEventListener("input", () => { edited = true; });
  $("vcard").addEventListener("click", () =>
    offer("vcard", "text/vcard", ".vcf", () => vcard(contact())));
  $("csv").addEventListener("click", () =>
    offer("csv", "text/csv", ".csv", () => csv(contact())));
}

document.addEventListener("DOMContentLoaded", start);
