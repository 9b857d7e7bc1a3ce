// Prepares a decoded card image for the recognizer: scales a small image
// up to the resolution the recognizer reads best, maps a card photographed
// in perspective on a table to an upright rectangle, evens out the background
// and stretches the contrast (uneven light, shadows, coloured or textured
// paper), and straightens a skewed card. Each step can be left out
// (CleanupSteps). docs/recognizer.md gives what each step changed on
// photographed cards, and the steps tried and dropped.
#ifndef CARDFIELDS_READER_RECOGNIZER_IMAGE_CLEANUP_H_
#define CARDFIELDS_READER_RECOGNIZER_IMAGE_CLEANUP_H_

#include "reader/recognizer/image_decoder.h"

namespace cfhost {

struct CleanupSteps {
  // An image whose longer side is under kSmallSide pixels (a card below
  // about 300 dpi) is scaled up so that its longer side is kTargetSide.
  bool scale = true;
  // A card photographed on a darker table: its four corners
  // found and the card mapped to an upright rectangle, the table cut away.
  bool perspective = true;
  // The background estimated in tiles and mapped to white, then the
  // contrast stretched in tiles.
  bool normalize = true;
  // The skew measured and corrected.
  bool deskew = true;
};

inline constexpr int kSmallSide = 1000;
inline constexpr int kTargetSide = 1500;
// The card's pixels differ from the table's gray by more than this.
inline constexpr int kCardContrast = 25;

// The prepared image, 8-bit gray. Its size differs from the decoded image's
// when it was scaled or a card was cut from its table; the page the
// recognizer reads is then that of the prepared image. Throws CardError when
// Leptonica runs out of memory.
PixPtr cleanImage(Pix* decoded, const CleanupSteps& steps = {});

}  // namespace cfhost

#endif  // CARDFIELDS_READER_RECOGNIZER_IMAGE_CLEANUP_H_
