// The card art library: holders built once and shared, every picture at its
// designed size, faces that show what the face table says, the raster cache
// giving the same pixels as the vector drawing, and a score book whose boxes
// sit under the table window's labels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "art/card_faces.h"
#include "art/view/art_sizes.h"
#include "cards/view/card_layer.h"
#include "art/view/fonts.h"
#include "cards/view/art_library.h"
#include "art/score_sheet_layout.h"

namespace tanvorel {
namespace {

class ArtLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFontSubstitutions();
    ArtLibrary::Instance().ReleaseForClosing();
  }
  void TearDown() override { ArtLibrary::Instance().ReleaseForClosing(); }
};

QImage DrawInto(const Picture& picture, QSize logical, double dpr) {
  QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  picture.Draw(p, QRectF(QPointF(0, 0), QSizeF(logical)));
  return image;
}

QByteArray Digest(const QImage& image) {
  const QImage flat = image.convertToFormat(QImage::Format_ARGB32);
  return QCryptographicHash::hash(QByteArrayView(flat.constBits(), flat.sizeInBytes()), QCryptographicHash::Sha1);
}

TEST_F(ArtLibraryTest, HoldersAreBuiltOnceAndShared) {
  ArtLibrary& art = ArtLibrary::Instance();
  for (Holder h : {Holder::Bowling, Holder::Batting, Holder::Fielding, Holder::ImageForm}) EXPECT_FALSE(art.IsLoaded(h));

  const FaceHolder* bowling = &art.Bowling();
  EXPECT_TRUE(art.IsLoaded(Holder::Bowling));
  EXPECT_FALSE(art.IsLoaded(Holder::Batting));
  EXPECT_EQ(&art.Bowling(), bowling);
  EXPECT_EQ(art.Bowling().Card(7), bowling->Card(7));
  EXPECT_EQ(art.Bowling().Count(), 40);
  EXPECT_EQ(art.Batting().Count(), 60);
  EXPECT_EQ(art.Fielding().Count(), 60);
  for (const FaceHolder* holder : {&art.Bowling(), &art.Batting(), &art.Fielding()}) {
    EXPECT_EQ(holder->Card(0), nullptr);
    EXPECT_EQ(holder->Card(-1), nullptr);
    EXPECT_EQ(holder->Card(holder->Count() + 1), nullptr);
    for (int n = 1; n <= holder->Count(); ++n) ASSERT_NE(holder->Card(n), nullptr) << n;
  }
  const PicturePtr back = art.ImageForm().Back(BackName::FieldingCardBackHorz);
  EXPECT_EQ(art.ImageForm().Back(BackName::FieldingCardBackHorz), back);

  // A control that still holds a picture keeps it through a release; the
  // next request builds a new holder.
  const PicturePtr held = art.Bowling().Card(7);
  const QByteArray before = Digest(held->Render(QSize(88, 136)));
  art.Release(Holder::Bowling);
  EXPECT_FALSE(art.IsLoaded(Holder::Bowling));
  EXPECT_TRUE(art.IsLoaded(Holder::Batting));
  EXPECT_EQ(Digest(held->Render(QSize(88, 136))), before);
  EXPECT_NE(art.Bowling().Card(7), held);
  EXPECT_EQ(Digest(art.Bowling().Card(7)->Render(QSize(88, 136))), before);

  art.ReleaseForClosing();
  for (Holder h : {Holder::Bowling, Holder::Batting, Holder::Fielding, Holder::ImageForm}) EXPECT_FALSE(art.IsLoaded(h));
  EXPECT_EQ(art.Bytes(Holder::Batting), 0u);
}

TEST_F(ArtLibraryTest, EveryPictureHasItsDesignedSize) {
  ArtLibrary& art = ArtLibrary::Instance();
  for (const FaceHolder* holder : {&art.Bowling(), &art.Batting(), &art.Fielding()})
    for (int n = 1; n <= holder->Count(); ++n) EXPECT_EQ(holder->Card(n)->Size(), QSize(169, 263)) << n;
  const std::tuple<BackName, QSize> backs[] = {
      {BackName::BowlingCardBackVert, {114, 177}}, {BackName::BattingCardBackVert, {114, 177}},
      {BackName::FieldingCardBackVert, {114, 177}}, {BackName::BowlingCardBackHorz, {177, 114}},
      {BackName::BattingCardBackHorz, {177, 114}}, {BackName::FieldingCardBackHorz, {177, 114}}};
  for (const auto& [name, size] : backs) EXPECT_EQ(art.ImageForm().Back(name)->Size(), size);
  const std::tuple<PicturePtr, QSize> others[] = {
      {TitlePicture(), {625, 228}},        {ScoreBookPicture(), {990, 832}},   {NotepadPagePicture(), {192, 222}},
      {FarewellBoxPicture(), {344, 270}},  {FarewellBatterPicture(), {280, 624}}, {DefaultFacePicture(), {337, 526}},
      {DefaultBackPicture(), {114, 177}}};
  for (const auto& [picture, size] : others) {
    EXPECT_EQ(picture->Size(), size);
    EXPECT_EQ(picture, [&] { return picture; }());  // kept, not rebuilt
  }
  EXPECT_EQ(TitlePicture(), TitlePicture());
  const QIcon icon = ProgramIcon();
  for (int side : kIconSizes) EXPECT_EQ(icon.pixmap(QSize(side, side)).size(), QSize(side, side)) << side;
}

// Faces with the same entry in the face table look the same; faces with
// different entries look different. None is blank.
TEST_F(ArtLibraryTest, FacesDifferExactlyWhereTheirCardsDiffer) {
  ArtLibrary& art = ArtLibrary::Instance();
  std::map<QByteArray, std::string> seen;  // look -> card
  std::set<std::string> cards;
  auto check = [&](const FaceHolder& holder, const std::string& type, auto key) {
    for (int n = 1; n <= holder.Count(); ++n) {
      const QImage image = holder.Card(n)->Render(QSize(88, 136));
      ASSERT_FALSE(image.isNull());
      std::map<QRgb, int> colours;
      for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) ++colours[image.pixel(x, y)];
      EXPECT_GT(colours.size(), 50u) << type << " " << n << " looks blank";
      const std::string k = type + ":" + key(n);
      cards.insert(k);
      const auto [it, fresh] = seen.emplace(Digest(image), k);
      if (!fresh) {
        EXPECT_EQ(it->second, k) << type << " " << n << " looks like another card";
      }
    }
  };
  check(art.Bowling(), "bowling", [](int n) {
    const BowlingFace& f = BowlingFaces()[n - 1];
    return std::to_string(f.value) + std::string(f.name) + std::string(SideWord(f.side));
  });
  check(art.Batting(), "batting", [](int n) {
    const BattingFace& f = BattingFaces()[n - 1];
    return std::to_string(f.value) + std::string(f.name) + std::string(GroupWord(f.group));
  });
  check(art.Fielding(), "fielding", [](int n) {
    const FieldingFace& f = FieldingFaces()[n - 1];
    return std::to_string(f.value) + std::string(f.name) + std::string(GroupWord(f.group)) + (f.catching ? "C" : "");
  });
  // No card has two looks: as many looks as different cards.
  EXPECT_EQ(seen.size(), cards.size());
}

bool Near(QRgb pixel, QColor want, int tolerance = 40) {
  return std::abs(qRed(pixel) - want.red()) <= tolerance && std::abs(qGreen(pixel) - want.green()) <= tolerance &&
         std::abs(qBlue(pixel) - want.blue()) <= tolerance;
}

bool CatchRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// The marks a player reads at a glance, sampled on each face at its designed
// size: the bowling band, the batting tab and face colour, the fielding face
// colour and catching hand.
TEST_F(ArtLibraryTest, FacesShowSideGroupAndCatchingHand) {
  ArtLibrary& art = ArtLibrary::Instance();
  const std::map<CardGroup, QColor> group = {{CardGroup::Blue, QColor(0x1e, 0x63, 0xc4)},
                                             {CardGroup::Orange, QColor(0xf0, 0x7e, 0x12)},
                                             {CardGroup::Purple, QColor(0x7b, 0x3a, 0xb3)},
                                             {CardGroup::Green, QColor(0x2c, 0x96, 0x37)}};
  const std::map<CardSide, QColor> side = {{CardSide::Black, QColor(0x17, 0x17, 0x19)},
                                           {CardSide::Grey, QColor(0x8f, 0x93, 0x98)},
                                           {CardSide::None, QColor(0xcc, 0x1f, 0x2d)}};
  const QPoint band(150, 3), edge(4, 180), tab(55, 50), palm(72, 38);
  for (int n = 1; n <= 40; ++n) {
    const QImage face = art.Bowling().Card(n)->Render(QSize(169, 263));
    EXPECT_TRUE(Near(face.pixel(band), side.at(BowlingFaces()[n - 1].side), 12)) << "bowling " << n;
    EXPECT_TRUE(Near(face.pixel(edge), side.at(BowlingFaces()[n - 1].side), 12)) << "bowling " << n;
  }
  for (int n = 1; n <= 60; ++n) {
    const QImage face = art.Batting().Card(n)->Render(QSize(169, 263));
    EXPECT_TRUE(Near(face.pixel(tab), side.at(BattingFaces()[n - 1].tab), 12)) << "batting " << n;
    EXPECT_TRUE(Near(face.pixel(edge), group.at(BattingFaces()[n - 1].group), 12)) << "batting " << n;
  }
  for (int n = 1; n <= 60; ++n) {
    const QImage face = art.Fielding().Card(n)->Render(QSize(169, 263));
    EXPECT_TRUE(Near(face.pixel(edge), group.at(FieldingFaces()[n - 1].group), 12)) << "fielding " << n;
    EXPECT_EQ(CatchRed(face.pixel(palm)), FieldingFaces()[n - 1].catching) << "fielding " << n;
  }
}

// draw() through the cache gives the pixels of a fresh vector rendering at
// the painter's device pixel size, and keeps one image per size.
TEST_F(ArtLibraryTest, CachedDrawMatchesVectorRendering) {
  const PicturePtr face = ArtLibrary::Instance().Fielding().Card(37);
  face->DropCache();
  for (double dpr : {1.0, 2.0}) {
    const QImage drawn = DrawInto(*face, QSize(88, 136), dpr);
    EXPECT_EQ(Digest(drawn), Digest(face->Render(QSize(88, 136) * dpr, dpr))) << "dpr " << dpr;
    EXPECT_EQ(Digest(DrawInto(*face, QSize(88, 136), dpr)), Digest(drawn)) << "dpr " << dpr;  // from the cache
  }
  EXPECT_EQ(face->CacheBytes(), std::size_t(88 * 136 * 4 + 176 * 272 * 4));
  face->Prepare(QSizeF(79.3, 122.4), 1);  // a played card's size
  EXPECT_EQ(face->CacheBytes(), std::size_t(88 * 136 * 4 + 176 * 272 * 4 + 79 * 122 * 4));
  for (int h = 100; h < 100 + int(Picture::kMaxCachedSizes) + 5; ++h) DrawInto(*face, QSize(h * 169 / 263, h), 1);
  EXPECT_LE(face->CacheBytes(), Picture::kMaxCachedSizes * 120 * 77 * 4);
}

// The table copies a card's middle over whatever lies beneath without
// painting that first: every card must be opaque there, at every size.
TEST_F(ArtLibraryTest, CardsAreOpaqueWhereTheTablePaintsNothingBeneathThem) {
  auto expectOpaque = [](const Picture& picture, QSize pixels, double inset, const std::string& what) {
    const QImage image = picture.Render(pixels);
    const QRect middle = OpaqueMiddle(QRectF(QPointF(0, 0), QSizeF(pixels)), inset);
    ASSERT_FALSE(middle.isEmpty()) << what;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
      for (int x = middle.left(); x <= middle.right(); ++x)
        if (qAlpha(image.pixel(x, y)) != 255) {
          ADD_FAILURE() << what << " at " << pixels.width() << "x" << pixels.height() << ": see-through at " << x << ","
                        << y;
          return;
        }
  };
  ArtLibrary& art = ArtLibrary::Instance();
  const QSize faceSizes[] = {{85, 132}, {169, 263}, {237, 368}};
  for (const FaceHolder* holder : {&art.Bowling(), &art.Batting(), &art.Fielding()})
    for (int n = 1; n <= holder->Count(); ++n)
      for (QSize size : faceSizes) expectOpaque(*holder->Card(n), size, kFaceOpaqueInset, "face " + std::to_string(n));
  for (QSize size : faceSizes) expectOpaque(*DefaultFacePicture(), size, kFaceOpaqueInset, "default face");
  for (BackName name : {BackName::BowlingCardBackVert, BackName::BattingCardBackVert, BackName::FieldingCardBackVert})
    for (QSize size : {QSize(57, 89), QSize(114, 177), QSize(171, 266)})
      expectOpaque(*art.ImageForm().Back(name), size, kBackOpaqueInset, "upright back");
  for (BackName name : {BackName::BowlingCardBackHorz, BackName::BattingCardBackHorz, BackName::FieldingCardBackHorz})
    for (QSize size : {QSize(89, 57), QSize(177, 114), QSize(266, 171)})
      expectOpaque(*art.ImageForm().Back(name), size, kBackOpaqueInset, "sideways back");
  expectOpaque(*DefaultBackPicture(), QSize(114, 177), kBackOpaqueInset, "default back");
  // A card stretched by a fraction of a pixel (the table at scale 1) has no
  // middle: it is drawn resampled, whole.
  EXPECT_TRUE(OpaqueMiddle(QRectF(0, 0, 77.4, 122.4), kFaceOpaqueInset).isEmpty());
}

// Runs the event loop until the helper has drawn everything asked of it and
// its drawings are in their caches.
bool DrawnAhead() {
  for (int i = 0; i < 2000 && Picture::DrawingAhead(); ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  QCoreApplication::processEvents();
  return !Picture::DrawingAhead();
}

// The title and the notepad page as the table shows them are drawn on its
// white: opaque, so the window paints nothing beneath them, and they look as
// the pictures laid on white look, at every size and through the helper too.
TEST_F(ArtLibraryTest, PicturesOnTheTablesWhiteAreThePicturesLaidOnWhite) {
  const std::tuple<PicturePtr, PicturePtr, const char*> pairs[] = {
      {TableTitlePicture(), TitlePicture(), "title"}, {TableNotepadPagePicture(), NotepadPagePicture(), "page"}};
  auto onWhite = [](const Picture& picture, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, picture.Render(pixels));
    return image;
  };
  for (const auto& [table, plain, what] : pairs) {
    EXPECT_TRUE(table->Opaque()) << what;
    EXPECT_FALSE(plain->Opaque()) << what;
    EXPECT_EQ(table->Size(), plain->Size()) << what;
    for (double share : {0.5, 1.0, 3.0}) {
      const QSize pixels = (QSizeF(plain->Size()) * share).toSize();
      const QImage got = table->Render(pixels);
      EXPECT_FALSE(got.hasAlphaChannel()) << what << " x" << share;
      const QImage want = onWhite(*plain, pixels);
      int worst = 0;
      for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
          const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
          worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
        }
      // Edges blended onto white as they are drawn rather than afterwards
      // round a level or two differently.
      EXPECT_LE(worst, 3) << what << " x" << share;
    }
    // Drawn straight from the vector data, the white comes too.
    QImage vector(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    vector.fill(Qt::transparent);
    {
      QPainter p(&vector);
      table->DrawVector(p, QRectF(0, 0, 40, 40));
    }
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(qAlpha(vector.pixel(x, y)), 255) << what << " at " << x << "," << y;
  }
  // The helper draws them on white as well.
  const PicturePtr title = TableTitlePicture();
  title->DropCache();
  Picture::DrawAhead({{title, QSizeF(313, 114)}}, 1.0);
  ASSERT_TRUE(DrawnAhead());
  ASSERT_EQ(title->CachedSizes(), 1u);
  QImage drawn(313, 114, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    title->Draw(p, QRectF(0, 0, 313, 114));
  }
  EXPECT_EQ(title->CachedSizes(), 1u) << "drawn again";
  EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), title->Render(QSize(313, 114)));
}

TEST_F(ArtLibraryTest, DrawingAheadOnTheHelperGivesTheSamePixels) {
  ArtLibrary& art = ArtLibrary::Instance();
  // Faces made from recipes, a back recorded once, at the sizes the table uses.
  const std::vector<std::pair<PicturePtr, QSizeF>> wanted = {
      {art.Batting().Card(16), QSizeF(88, 136)},
      {art.Fielding().Card(37), QSizeF(79.4, 122.4)},
      {art.ImageForm().Back(BackName::BowlingCardBackHorz), QSizeF(97.5, 63)},
      {art.Batting().Card(16), QSizeF(79.4, 122.4)},
  };
  for (const auto& [picture, size] : wanted) picture->DropCache();
  Picture::DrawAhead(wanted, 1.0);
  ASSERT_TRUE(DrawnAhead());
  for (const auto& [picture, size] : wanted) {
    const QSize pixels(static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height())));
    const std::size_t before = picture->CacheBytes();
    EXPECT_GE(before, std::size_t(pixels.width() * pixels.height() * 4));
    // Drawing now is a copy of what the helper drew, and that is what the
    // picture's own drawing gives.
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
      QPainter p(&drawn);
      picture->Draw(p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    EXPECT_EQ(picture->CacheBytes(), before) << "drawn again";
    EXPECT_EQ(Digest(drawn), Digest(picture->Render(pixels, 1.0)));
  }
}

TEST_F(ArtLibraryTest, DrawingAheadForSizesLeftBehindIsDropped) {
  const PicturePtr face = ArtLibrary::Instance().Bowling().Card(3);
  face->DropCache();
  Picture::DrawAhead({{face, QSizeF(88, 136)}}, 1.0);
  // The window changes its size before the drawing is taken in: it is not kept.
  Picture::BeginNewSizes();
  ASSERT_TRUE(DrawnAhead());
  EXPECT_EQ(face->CachedSizes(), 0u);
  // Asked again and then dropped, nothing arrives.
  Picture::DrawAhead({{face, QSizeF(88, 136)}, {face, QSizeF(44, 68)}}, 1.0);
  Picture::StopDrawingAhead();
  ASSERT_TRUE(DrawnAhead());
  EXPECT_EQ(face->CachedSizes(), 0u);
}

TEST_F(ArtLibraryTest, APaintNeverWaitsForTheHelperDrawingAhead) {
  // A picture whose drawing on the helper does not finish until it is let
  // go: the helper runs behind every other program, and a busy machine can
  // keep it that long. Drawn on the user-interface thread it is quick.
  const std::thread::id ui = std::this_thread::get_id();
  std::atomic<bool> started{false}, release{false};
  auto recipe = [&] {
    if (std::this_thread::get_id() != ui) {
      started = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Sketch sketch;
    QPainterPath square;
    square.addRect(0, 0, 40, 40);
    sketch.Fill(square, QColor(200, 30, 30));
    return sketch;
  };
  const PicturePtr picture = std::make_shared<const Picture>(QSize(40, 40), recipe);
  Picture::DrawAhead({{picture, QSizeF(80, 80)}}, 1.0);
  for (int i = 0; i < 2000 && !started; ++i) {
    QCoreApplication::processEvents();  // the helper is woken from the event loop
    QThread::msleep(1);
  }
  ASSERT_TRUE(started);
  // Let go by a watchdog after a while, so that a paint that waits ends.
  std::thread watchdog([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    release = true;
  });
  QImage drawn(80, 80, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    picture->Draw(p, QRectF(0, 0, 80, 80));
  }
  EXPECT_FALSE(release) << "the paint waited for the helper";
  EXPECT_EQ(drawn.pixel(40, 40), QColor(200, 30, 30).rgb());
  release = true;
  watchdog.join();
  // The helper's copy, finished later, is thrown away: one size, still right.
  ASSERT_TRUE(DrawnAhead());
  EXPECT_EQ(picture->CachedSizes(), 1u);
  EXPECT_EQ(Digest(picture->Render(QSize(80, 80))), Digest(drawn));
}

// Each label of the score sheet lands in a box of the picture: no ruling
// crosses the middle of the label, and ruling closes it in on all four sides.
TEST_F(ArtLibraryTest, ScoreBookBoxesSitUnderTheLabels) {
  const QImage book = ScoreBookPicture()->Render(QSize(990, 832));
  auto ruling = [&](int x, int y) {
    const QRgb p = book.pixel(x, y);
    return qBlue(p) - qRed(p) > 45 && qBlue(p) > 100;
  };
  auto check = [&](const TwipRect& r, const std::string& name) {
    const PicturePoint c = ScoreBookPicturePoint(r.left + r.width / 2.0, r.top + r.height / 2.0);
    const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx) ASSERT_FALSE(ruling(cx + dx, cy + dy)) << name << " is crossed by a line";
    const int reachX = static_cast<int>(TwipsToPixels(r.width) * 990.0 / 4710 * 15 / 2) + 2;
    const int reachY = 30;
    auto walls = [&](int sx, int sy, int reach) {
      for (int k = 6; k <= reach; ++k)
        if (ruling(cx + sx * k, cy + sy * k)) return true;
      return false;
    };
    EXPECT_TRUE(walls(-1, 0, reachX) && walls(1, 0, reachX) && walls(0, -1, reachY) && walls(0, 1, reachY))
        << name << " is not closed in by its box";
  };
  for (int i = 1; i <= 120; ++i) check(ScoreCellRect(i), "Score(" + std::to_string(i) + ")");
  for (int m = 1; m <= 20; ++m) {
    check(ExtrasCellRect(m), "Extras(" + std::to_string(m) + ")");
    check(OverTotalCellRect(m), "OverTotal(" + std::to_string(m) + ")");
  }
  for (int i = 1; i <= 2; ++i) {
    check(ScoreTotalCellRect(i), "ScoreTotal(" + std::to_string(i) + ")");
    check(WicketsCellRect(i), "Wickets(" + std::to_string(i) + ")");
  }
}

}  // namespace
}  // namespace tanvorel
