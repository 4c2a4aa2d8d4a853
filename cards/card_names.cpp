/*
 * Builds the plain-text names a screen reader speaks for cards. A face name joins the catalogue
 * record's value and colours with the name from the face table. Played cards get a player prefix,
 * and a face-down hand is named by its count. An out-of-range card number or an unknown type gives
 * an empty string.
 */
#include "cards/card_names.h"

#include <cctype>

#include "art/card_faces.h"

namespace tanvorel {

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string CardFaceName(int cardType, int cardNumber, const CardRecord& record) {
  const std::string value = std::to_string(record.Number);
  switch (cardType) {
    case kBowlingType: {
      if (cardNumber < 1 || cardNumber > kBowlingFaceCount) return {};
      const BowlingFace& face = BowlingFaces()[static_cast<std::size_t>(cardNumber - 1)];
      // The red extras print no value: the catalogue names them instead.
      if (record.Number == 0) return "Bowling card: " + record.Colour + " (extra)";
      return "Bowling card: " + value + ", " + std::string(face.name) + ", " + Lower(record.Colour);
    }
    case kBattingType:
    // The second batting type shares the batting face table and wording.
    case kSecondBattingType: {
      if (cardNumber < 1 || cardNumber > kBattingFaceCount) return {};
      const BattingFace& face = BattingFaces()[static_cast<std::size_t>(cardNumber - 1)];
      return "Batting card: " + value + ", " + std::string(face.name) + ", " + Lower(record.Colour) + " tab, " +
             Lower(record.Feature);
    }
    case kFieldingType: {
      if (cardNumber < 1 || cardNumber > kFieldingFaceCount) return {};
      const FieldingFace& face = FieldingFaces()[static_cast<std::size_t>(cardNumber - 1)];
      std::string name = "Fielding card: " + value + ", " + std::string(face.name) + ", " + Lower(record.Colour);
      // Only a Feature of exactly "Catch" adds the catching-hand words.
      if (record.Feature == "Catch") name += ", catching hand";
      return name;
    }
    default: return {};
  }
}

std::string PlayedCardName(const std::string& player, const std::string& faceName) {
  return "Played by " + player + ": " + faceName;
}

std::string HandOfBacksName(const std::string& player, int cards) {
  // Zero and any negative count both read as no cards.
  if (cards <= 0) return player + ": no cards";
  if (cards == 1) return player + ": 1 card";
  return player + ": " + std::to_string(cards) + " cards";
}

}  // namespace tanvorel
