/*
 * Registers font family substitutions once per process and builds pixel-sized, unhinted outline
 * fonts for drawing into pictures.
 */
#include "art/view/fonts.h"

namespace tanvorel {

void InstallFontSubstitutions() {
  // The static's initializer runs the substitutions on the first call only; later calls just read
  // the flag.
  static const bool installed = [] {
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
    return true;
  }();
  (void)installed;
}

QFont PictureFont(const QString& family, double pixelSize, int weight) {
  // Called first, so the family named below is resolved with the substitutions in place.
  InstallFontSubstitutions();
  QFont font(family);
  // Rounds to whole pixels with a floor of one: a size of 0.4 rounds to 0 and is raised to 1.
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  font.setKerning(true);
  return font;
}

}  // namespace tanvorel
