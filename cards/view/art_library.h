#pragma once
// The card art library: every face and back a card control shows, in four
// holders built on demand. Each picture exists once; controls hold it by
// shared pointer and draw it in their paint events.

#include <array>
#include <memory>
#include <vector>

#include "art/view/picture.h"

namespace tanvorel {

// The face pictures of one card type, by card number.
class FaceHolder {
 public:
  explicit FaceHolder(std::vector<PicturePtr> cards) : cards_(std::move(cards)) {}
  // Card(1) to Card(count()); 0 or out of range gives nullptr.
  PicturePtr Card(int number) const;
  int Count() const { return static_cast<int>(cards_.size()); }
  std::size_t Bytes() const;

 private:
  std::vector<PicturePtr> cards_;
};

enum class BackName {
  BowlingCardBackVert,
  BattingCardBackVert,
  FieldingCardBackVert,
  BowlingCardBackHorz,
  BattingCardBackHorz,
  FieldingCardBackHorz,
};
inline constexpr int kBackCount = 6;

// The six card backs by name.
class BackHolder {
 public:
  explicit BackHolder(std::array<PicturePtr, kBackCount> backs) : backs_(std::move(backs)) {}
  PicturePtr Back(BackName name) const;
  std::size_t Bytes() const;

 private:
  std::array<PicturePtr, kBackCount> backs_;
};

enum class Holder { Bowling, Batting, Fielding, ImageForm };

// The four holders. Each is built, all its pictures at once, by the first
// request for it, and stays until released.
class ArtLibrary {
 public:
  static ArtLibrary& Instance();

  const FaceHolder& Bowling();
  const FaceHolder& Batting();
  const FaceHolder& Fielding();
  const BackHolder& ImageForm();

  bool IsLoaded(Holder holder) const;

  // Drops the holder. Pictures still held by a control stay valid; the next
  // request builds the holder anew.
  void Release(Holder holder);

  // The table's closing: Batting, Bowling, Fielding, ImageForm, in that order.
  void ReleaseForClosing();

  // Estimated bytes held by a loaded holder (vector data and raster caches);
  // 0 when it is not loaded.
  std::size_t Bytes(Holder holder) const;

 private:
  ArtLibrary() = default;
  std::unique_ptr<FaceHolder> bowling_;
  std::unique_ptr<FaceHolder> batting_;
  std::unique_ptr<FaceHolder> fielding_;
  std::unique_ptr<BackHolder> imageForm_;
};

}  // namespace tanvorel
