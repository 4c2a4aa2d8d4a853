/*
 * Implements the card art holders that are built on demand. A face holder is a 1-based list of
 * face pictures, and the back holder is a fixed array of six backs indexed by BackName. ArtLibrary
 * builds a holder whole on its first request, keeps it until Release, and reports estimated bytes
 * only for holders that are loaded. Face pictures get a deferred sketch builder rather than a
 * finished sketch.
 */
#include "cards/view/art_library.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "art/view/art_sizes.h"
#include "art/card_faces.h"
#include "art/view/painters.h"

namespace tanvorel {

PicturePtr FaceHolder::Card(int number) const {
  if (number < 1 || number > Count()) return nullptr;
  return cards_[static_cast<std::size_t>(number - 1)];
}

std::size_t FaceHolder::Bytes() const {
  // An estimate covering the holder, its reserved pointer slots and, for each card, the Picture
  // object, its vector data and its raster cache.
  std::size_t total = sizeof(*this) + cards_.capacity() * sizeof(PicturePtr);
  for (const PicturePtr& card : cards_) total += sizeof(Picture) + card->VectorBytes() + card->CacheBytes();
  return total;
}

PicturePtr BackHolder::Back(BackName name) const {
  const auto i = static_cast<std::size_t>(name);
  // Any value beyond the six names gives nullptr instead of reading past the array.
  return i < backs_.size() ? backs_[i] : nullptr;
}

std::size_t BackHolder::Bytes() const {
  std::size_t total = sizeof(*this);
  for (const PicturePtr& back : backs_) total += sizeof(Picture) + back->VectorBytes() + back->CacheBytes();
  return total;
}

namespace {

std::unique_ptr<FaceHolder> BuildFaces(int count, Sketch (*sketch)(int)) {
  std::vector<PicturePtr> cards;
  // Face n goes to index n - 1 so that Card(n) finds it. Each lambda captures the function and n
  // by value, so every deferred build still knows its own card number.
  cards.reserve(static_cast<std::size_t>(count));
  // Each face's recording is made when the face is drawn (see Picture).
  for (int n = 1; n <= count; ++n)
    cards.push_back(std::make_shared<const Picture>(kFaceSize, std::function<Sketch()>([sketch, n] { return sketch(n); })));
  return std::make_unique<FaceHolder>(std::move(cards));
}

std::unique_ptr<BackHolder> BuildBacks() {
  auto back = [](BackKind kind, bool sideways) {
    return std::make_shared<const Picture>(sideways ? kBackSidewaysSize : kBackUprightSize,
                                           BackSketch(kind, sideways));
  };
  // In BackName order.
  return std::make_unique<BackHolder>(std::array<PicturePtr, kBackCount>{
      back(BackKind::Bowling, false), back(BackKind::Batting, false), back(BackKind::Fielding, false),
      back(BackKind::Bowling, true), back(BackKind::Batting, true), back(BackKind::Fielding, true)});
}

}  // namespace

// ---------------------------------------------------------------- library

ArtLibrary& ArtLibrary::Instance() {
  static ArtLibrary library;
  return library;
}

const FaceHolder& ArtLibrary::Bowling() {
  // Built on the first call or the first after Release. The reference returned becomes invalid at
  // the next Release of this holder, but PicturePtr copies taken from it keep their pictures
  // alive.
  if (!bowling_) bowling_ = BuildFaces(kBowlingFaceCount, BowlingFaceSketch);
  return *bowling_;
}

const FaceHolder& ArtLibrary::Batting() {
  if (!batting_) batting_ = BuildFaces(kBattingFaceCount, BattingFaceSketch);
  return *batting_;
}

const FaceHolder& ArtLibrary::Fielding() {
  if (!fielding_) fielding_ = BuildFaces(kFieldingFaceCount, FieldingFaceSketch);
  return *fielding_;
}

const BackHolder& ArtLibrary::ImageForm() {
  if (!imageForm_) imageForm_ = BuildBacks();
  return *imageForm_;
}

bool ArtLibrary::IsLoaded(Holder holder) const {
  switch (holder) {
    case Holder::Bowling: return bowling_ != nullptr;
    case Holder::Batting: return batting_ != nullptr;
    case Holder::Fielding: return fielding_ != nullptr;
    case Holder::ImageForm: return imageForm_ != nullptr;
  }
  // Reached only for a value outside the four named holders.
  return false;
}

void ArtLibrary::Release(Holder holder) {
  switch (holder) {
    case Holder::Bowling: bowling_.reset(); break;
    case Holder::Batting: batting_.reset(); break;
    case Holder::Fielding: fielding_.reset(); break;
    case Holder::ImageForm: imageForm_.reset(); break;
  }
}

void ArtLibrary::ReleaseForClosing() {
  // Each Release only resets a pointer, so releasing a holder that is not loaded does nothing.
  for (Holder h : {Holder::Batting, Holder::Bowling, Holder::Fielding, Holder::ImageForm}) Release(h);
}

std::size_t ArtLibrary::Bytes(Holder holder) const {
  switch (holder) {
    case Holder::Bowling: return bowling_ ? bowling_->Bytes() : 0;
    case Holder::Batting: return batting_ ? batting_->Bytes() : 0;
    case Holder::Fielding: return fielding_ ? fielding_->Bytes() : 0;
    case Holder::ImageForm: return imageForm_ ? imageForm_->Bytes() : 0;
  }
  return 0;
}

}  // namespace tanvorel
