// The table at any window size: one scale for every control, font, line and
// picture, centred with white margins; the first size; cards over labels;
// the picture caches across many resizes.

#include <QPainter>
#include <QScreen>
#include <set>

#include "art/view/scaled_stage.h"
#include "art/view/twips_qt.h"
#include "cards/view/card_layer.h"
#include "art/score_sheet_layout.h"
#include "art/table_layout.h"
#include "screens/screens_layout.h"
#include "screens/view/goodbye_window.h"
#include "table/view/score_book_view.h"
#include "tests/view/table_fixture.h"

namespace tanvorel::testing {
namespace {

class ScaleTest : public TableTest {
 protected:
  ScaledStage* Stage() const { return table->findChild<ScaledStage*>(QString(), Qt::FindDirectChildrenOnly); }
  // Resizes the window's client area to the designed size x s.
  void ShowAt(double s) {
    table->resize(static_cast<int>(std::lround(792 * s)), static_cast<int>(std::lround(554 * s)));
    Pump(1);
  }
  // What the window shows after the repaints asked for so far (each only
  // of what changed) is what painting the whole window gives. A few levels
  // of difference are let pass: the painter's antialiasing of the table's
  // edges differs that much where a ragged repaint area cuts across them.
  void ExpectScreenShowsTheWholeWindow(const QString& when) {
    Pump(1);
    // Whatever a timer asked for in the meantime (the Continue button's
    // flash) is painted too, with no timer let in after it.
    QCoreApplication::sendPostedEvents();
    const QImage onScreen =
        table->screen()->grabWindow(table->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), whole.size()) << when.toStdString();
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(onScreen.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < whole.width(); ++x)
        if (std::abs(qRed(a[x]) - qRed(b[x])) > 4 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 4 ||
            std::abs(qBlue(a[x]) - qBlue(b[x])) > 4)
          ++differing;
    }
    EXPECT_EQ(differing, 0) << when.toStdString();
  }
  // Every control's rectangle is its twips / 15 x s, a pixel either way for
  // rounding.
  void ExpectAt(QWidget* w, const TwipRect& r, double s, const char* what, int i = 0) {
    const QRectF want(r.left / 15.0 * s, r.top / 15.0 * s, r.width / 15.0 * s, r.height / 15.0 * s);
    const QRect got = w->geometry();
    EXPECT_NEAR(got.left(), want.left(), 1.0) << what << " " << i << " at " << s;
    EXPECT_NEAR(got.top(), want.top(), 1.0) << what << " " << i << " at " << s;
    EXPECT_NEAR(got.width(), want.width(), 1.0) << what << " " << i << " at " << s;
    EXPECT_NEAR(got.height(), want.height(), 1.0) << what << " " << i << " at " << s;
  }
};

TEST(FirstScale, LargestQuarterThatFitsNinetyPerCentOfTheScreen) {
  struct Case {
    const char* screen;
    double availW, availH, frameW, frameH;
    double want;
  };
  const Case cases[] = {
      {"1920x1080 with a panel and frames", 1920, 1048, 2, 29, 1.5},
      {"bare 1920x1080", 1920, 1080, 0, 0, 1.75},
      {"bare 3840x2160", 3840, 2160, 0, 0, 3.5},
      {"3840x2160 with a panel and frames", 3840, 2112, 2, 29, 3.25},
      {"2560x1440 with frames", 2560, 1400, 2, 29, 2.0},
      {"1366x768 laptop: never below 1", 1366, 740, 2, 29, 1.0},
      {"800x600: never below 1", 800, 600, 0, 0, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FirstScale(c.availW, c.availH, c.frameW, c.frameH, 792, 554), c.want) << c.screen;
}

TEST_F(ScaleTest, EveryControlAndFontFollowsTheScale) {
  Open();
  ASSERT_TRUE(Stage());
  for (double s : {1.0, 1.5, 2.0, 3.0}) {
    ShowAt(s);
    ASSERT_DOUBLE_EQ(table->Scale(), s);
    Shot(table, QString("scale-%1").arg(s));
    EXPECT_EQ(Stage()->geometry(), QRect(0, 0, table->width(), table->height())) << s;
    for (int slot = 1; slot <= 9; ++slot) ExpectAt(table->CardGraphic(slot), kHandFan[slot], s, "CardGraphic", slot);
    for (int i = 0; i < 9; ++i) {
      ExpectAt(table->BackOfCardsLeft(i), kBacksLeft[i], s, "BackOfCardsLeft", i);
      ExpectAt(table->BackOfCardsOpposite(i), kBacksOpposite[i], s, "BackOfCardsOpposite", i);
      ExpectAt(table->BackOfCardsRight(i), kBacksRight[i], s, "BackOfCardsRight", i);
    }
    for (int k = 1; k <= 4; ++k) ExpectAt(table->PlayedCard(k), kPlayedCards[k], s, "PlayedCard", k);
    for (int person = 1; person <= 4; ++person)
      ExpectAt(table->PlayerName2(person), kPlayerNameRects[person], s, "PlayerName2", person);
    ExpectAt(table->Notepad1(), kNotepadRect, s, "Notepad1");
    ExpectAt(table->ScoreBook(), kScoreBookRect, s, "ScoreBook");
    ExpectAt(table->CopyrightMessage(), kCopyrightRect, s, "CopyrightMessage");
    ExpectAt(table->opt_PlayOrDemo(0), kPlayModeRect, s, "opt_PlayOrDemo(0)");
    ExpectAt(table->opt_PlayOrDemo(1), kDemoModeRect, s, "opt_PlayOrDemo(1)");
    ExpectAt(table->Label1(), kDemoSpeedLabelRect, s, "Label1");
    ExpectAt(table->HScroll1(), kDemoSpeedBarRect, s, "HScroll1");
    // Inside the notepad: the Continue button, 900, 2700, 1200 x 480 twips.
    ExpectAt(table->Notepad1()->ContinueButton(), TwipRect{900, 2700, 1200, 480}, s, "Command1");

    // Pictures are drawn at their twips x s.
    EXPECT_NEAR(table->CardGraphic(1)->PictureRect().height(), 136 * s, 0.01) << s;
    EXPECT_NEAR(table->BackOfCardsOpposite(0)->PictureRect().height(), 68 * s, 0.01) << s;
    // Fonts x s.
    EXPECT_NEAR(table->PlayerName2(1)->font().pointSizeF(), 9.75 * s, 0.01) << s;
    EXPECT_NEAR(table->CopyrightMessage()->font().pointSizeF(), 8.25 * s, 0.01) << s;
    EXPECT_NEAR(table->Notepad1()->ContinueButton()->font().pointSizeF(), 8 * s, 0.01) << s;
    EXPECT_NEAR(table->opt_PlayOrDemo(0)->font().pointSizeF(), QApplication::font().pointSizeF() * s, 0.01) << s;
    // The score-sheet cells: Score(1) at 7455, 855, 255 x 255 twips, inside the book at 7215, 15.
    const QRectF cell = table->ScoreBook()->LabelRect(SheetLabel::Score, 1);
    EXPECT_NEAR(cell.left(), (7455 - 7215) / 15.0 * s, 0.01);
    EXPECT_NEAR(cell.width(), 17 * s, 0.01);
  }
}

TEST_F(ScaleTest, ResizedWindowKeepsTheTableCentredOnWhite) {
  Open();
  struct Case {
    QSize client;
    double s;
  };
  // Too wide: margins left and right; too tall: above and below.
  for (const Case& c : {Case{{1400, 700}, 700 / 554.0}, Case{{900, 1000}, 900 / 792.0}, Case{{1584, 1108}, 2.0}}) {
    table->resize(c.client);
    Pump(1);
    EXPECT_DOUBLE_EQ(table->Scale(), c.s) << c.client.width();
    const QRect stage = Stage()->geometry();
    EXPECT_NEAR(stage.width(), 792 * c.s, 1);
    EXPECT_NEAR(stage.height(), 554 * c.s, 1);
    EXPECT_LE(std::abs(stage.left() - (table->width() - stage.right() - 1)), 1) << "centred across";
    EXPECT_LE(std::abs(stage.top() - (table->height() - stage.bottom() - 1)), 1) << "centred down";
    const QImage shot = table->grab().toImage();
    const double dpr = shot.devicePixelRatio();  // the grab is in device pixels
    auto marginWhite = [&](QRect margin) {
      for (int y = margin.top(); y <= margin.bottom(); y += 3)
        for (int x = margin.left(); x <= margin.right(); x += 3)
          if (shot.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr)) != QColor(Qt::white)) return false;
      return true;
    };
    if (stage.left() > 0) {
      EXPECT_TRUE(marginWhite(QRect(0, 0, stage.left(), table->height())));
      EXPECT_TRUE(marginWhite(QRect(stage.right() + 1, 0, table->width() - stage.right() - 1, table->height())));
    }
    if (stage.top() > 0) {
      EXPECT_TRUE(marginWhite(QRect(0, 0, table->width(), stage.top())));
      EXPECT_TRUE(marginWhite(QRect(0, stage.bottom() + 1, table->width(), table->height() - stage.bottom() - 1)));
    }
  }
}

TEST_F(ScaleTest, CardsLieOverTheLabels) {
  Open();
  // The fielder's view: nine cards in the fan, card 9 reaching under the
  // rights notice and cards 7 to 9 under the yellow name marks.
  table->ShowCards(3);
  table->SetHighlight({false, true, true, true, true});
  for (double s : {1.0, 2.0}) {
    ShowAt(s);
    Shot(table, QString("fielder-%1").arg(s));
    CardFace* nine = table->CardGraphic(9);
    ASSERT_TRUE(nine->PictureShown());
    const QRect card = nine->PictureRect().toRect().translated(nine->pos());
    struct Label {
      QWidget* widget;
      const char* name;
    };
    for (const Label& label : {Label{table->CopyrightMessage(), "CopyrightMessage"},
                               Label{table->PlayerName2(1), "PlayerName2(1)"}}) {
      const QRect overlap = card.intersected(label.widget->geometry());
      ASSERT_FALSE(overlap.isEmpty()) << label.name;
      QWidget* top = Stage()->childAt(overlap.center());
      EXPECT_EQ(top, nine) << label.name << " at " << s;
    }
  }
}

// One layer paints the cards, each only where the cards over it leave it
// showing; the table must look exactly as if every card painted itself in
// full over the ones before it.
TEST_F(ScaleTest, TheCardLayerPaintsWhatTheCardsWouldPaintThemselves) {
  Open();
  ClickThrough();  // a ball bowled: cards in the middle too
  table->ShowCards(3);  // and nine in the fan, the hands of backs full
  auto* layer = table->findChild<CardLayer*>();
  ASSERT_NE(layer, nullptr);
  const QList<CardFace*> faces = table->findChildren<CardFace*>();
  const QList<CardBack*> backs = table->findChildren<CardBack*>();
  for (double s : {1.0, 1.5, 3.0}) {
    ShowAt(s);
    const QImage layered = table->grab().toImage();
    for (CardFace* face : faces) face->SetLayer(nullptr);
    for (CardBack* back : backs) back->SetLayer(nullptr);
    layer->hide();
    const QImage alone = table->grab().toImage();
    for (CardFace* face : faces) face->SetLayer(layer);
    for (CardBack* back : backs) back->SetLayer(layer);
    layer->show();
    ASSERT_EQ(layered.size(), alone.size());
    EXPECT_TRUE(layered == alone) << "at " << s;
  }
}

// A new deal, or the table seen from another seat, repaints a ragged area of
// a hundred rectangles or more; the card layer paints its part of each.
TEST_F(ScaleTest, DealsRepaintWhatAWholeRepaintWouldShow) {
  Open();
  ClickThrough();  // a ball bowled: cards in the middle too
  for (double s : {1.0, 1.5, 3.0}) {
    ShowAt(s);
    for (int seat : {3, 1, 4, 2, 3}) {
      table->ShowCards(seat);
      ExpectScreenShowsTheWholeWindow(QString("at %1 seen from %2").arg(s).arg(seat));
    }
  }
}

// The score book is repainted a caption or a strip at a time: each name over
// a page is drawn again wherever such a strip crosses its line.
TEST_F(ScaleTest, ScoreBookRepaintsInStripsShowWhatAWholeRepaintWould) {
  Open("Bartholomew Fitzwilliam-Montgomery");
  ScoreBookView* book = table->ScoreBook();
  for (double s : {1.0, 3.0}) {
    ShowAt(s);
    for (std::size_t i = 0; i < kTeamNameLabels.size(); ++i) {
      const QRectF r = ToPixelsRectF(kTeamNameLabels[i].rect, s).translated(-book->pos());
      // A thin strip down the middle of the name's box, and one past its right end.
      for (double x : {r.center().x(), r.right() + 2 * s}) {
        book->update(QRectF(x, r.top(), 2 * s, r.height()).toAlignedRect());
        ExpectScreenShowsTheWholeWindow(QString("at %1, name %2").arg(s).arg(i));
      }
    }
    for (int press = 0; press < 12; ++press) {  // captions change ball by ball
      ClickContinue();
      ExpectScreenShowsTheWholeWindow(QString("at %1, press %2").arg(s).arg(press));
    }
  }
}

TEST_F(ScaleTest, NotepadPageFollowsTheScale) {
  Open();
  Notepad* pad = table->Notepad1();
  for (double s : {1.0, 2.0, 3.0}) {
    ShowAt(s);
    // The page's right margin, clear of the text and the buttons, shows the
    // page drawn at the table's scale.
    const QImage shown = pad->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage want(shown.size(), QImage::Format_ARGB32);
    want.fill(Qt::white);
    {
      QPainter p(&want);
      NotepadPagePicture()->DrawVector(p, QRectF(0, 0, 2895 / 15.0 * s, 3375 / 15.0 * s));
    }
    auto distance = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int ink = 0, differing = 0;
    const QRect margin = ToPixels(TwipRect{2200, 400, 650, 2200}, s);
    for (int y = margin.top(); y <= margin.bottom(); ++y)
      for (int x = margin.left(); x <= margin.right(); ++x) {
        const QColor a = shown.pixelColor(x, y), b = want.pixelColor(x, y);
        if (distance(b, Qt::white) > 48) ++ink;  // a ruled line or the page's edge
        differing += distance(a, b) > 48;
      }
    ASSERT_GT(ink, 100) << "at " << s;
    EXPECT_LE(differing, ink / 10) << "at " << s;
  }
}

TEST_F(ScaleTest, TextFitsAtEveryScale) {
  Open("Bartholomew Fitzwilliam-Montgomery the Third");
  const QString longText = QString("Far too much to read on one page of the notepad. ").repeated(8);
  table->Notepad1()->SetHelpMessage(longText);
  ShowAt(1);
  const double atOne = table->Notepad1()->HelpMessageLabel()->FittedPointSize();
  const QString nameAtOne = table->PlayerName2(2)->ShownText();
  const QString teamAtOne = table->ScoreBook()->HomeTeamShown();
  EXPECT_LT(atOne, 9.75);  // shrunk
  EXPECT_TRUE(nameAtOne.endsWith(QChar(0x2026)));
  for (double s : {1.5, 2.0, 3.0}) {
    ShowAt(s);
    // The same design size (a step either way for the fonts' rounding), the same shortening.
    EXPECT_NEAR(table->Notepad1()->HelpMessageLabel()->FittedPointSize(), atOne, 0.51) << s;
    EXPECT_NEAR(table->PlayerName2(2)->ShownText().size(), nameAtOne.size(), 2) << s;
    EXPECT_TRUE(table->PlayerName2(2)->ShownText().endsWith(QChar(0x2026))) << s;
    EXPECT_NEAR(table->ScoreBook()->HomeTeamShown().size(), teamAtOne.size(), 2) << s;
  }
}

// The notepad shrinks a long message a step at a time down to its smallest
// size and no further; what still does not fit there scrolls.
TEST_F(ScaleTest, TheNotepadShrinksNoSmallerThanItsSmallestSize) {
  Open();
  NotepadText* text = table->Notepad1()->HelpMessageLabel();
  for (double s : {1.0, 3.0}) {
    ShowAt(s);
    std::set<double> sizes;
    for (int sentences = 1; sentences <= 40; ++sentences) {
      table->Notepad1()->SetHelpMessage(QString("Far too much to read on one page of the notepad. ").repeated(sentences));
      const double size = text->FittedPointSize();
      sizes.insert(size);
      EXPECT_GE(size, 7.0) << sentences << " sentences at " << s;
      // Larger than the smallest size only when it then fits.
      if (size > 7.0) {
        EXPECT_FALSE(text->Scrolls()) << sentences << " sentences at " << s;
      }
    }
    EXPECT_TRUE(sizes.count(9.75) && sizes.count(7.0)) << "from the design size to the smallest at " << s;
    EXPECT_TRUE(text->Scrolls()) << "forty sentences are more than a page at " << s;
  }
}

// A new message repaints only the lines it and the one before cover: what
// is on the screen afterwards must be what painting the whole window gives,
// with nothing of the longer message before left on the page.
TEST_F(ScaleTest, ANewMessageLeavesNothingOfTheOneBefore) {
  Open();
  Notepad* pad = table->Notepad1();
  const QString several = QString("Several lines of the notepad, but not so many that they scroll. ").repeated(3);
  const QString tooMuch = QString("Far too much to read on one page of the notepad. ").repeated(8);  // scrolls
  // What each step writes, in turn, before the event loop turns: a message
  // replaced within the step is never on the page.
  const QStringList steps[] = {
      {"Short."}, {several}, {"One more."}, {tooMuch}, {"Short again."},
      {several, "Short, in its place."},   // the lines of the first were never shown
      {tooMuch, several, "One line."},     // nor the scrolled one
      {"Long in the end.", tooMuch},
      {"The same twice.", "The same twice."},
  };
  for (double s : {1.0, 3.0}) {
    ShowAt(s);
    // With the keyboard on the message (a new one moves it to the other
    // spoken element) and elsewhere.
    for (QWidget* focus : {pad->MessageElement(), static_cast<QWidget*>(pad->ContinueButton())}) {
      focus->setFocus();
      for (const QStringList& step : steps) {
        for (const QString& message : step) pad->SetHelpMessage(message);
        ExpectScreenShowsTheWholeWindow(QString("at %1 after: %2").arg(s).arg(step.join(" / ").left(40)));
      }
    }
  }
}

// The title and the notepad are opaque controls: the window paints nothing
// beneath them, so they must paint every pixel of themselves, but for the
// cards' middles over the title, which the cards paint.
TEST_F(ScaleTest, OpaqueControlsPaintAllOfThemselves) {
  Open();
  QWidget* title = nullptr;  // a plain control to the object system: found by its name
  for (QWidget* child : table->findChildren<QWidget*>())
    if (child->accessibleName() == "Tanvorel Card Cricket") title = child;
  ASSERT_NE(title, nullptr);
  auto* layer = table->findChild<CardLayer*>();
  ASSERT_NE(layer, nullptr);
  for (double s : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    ShowAt(s);
    for (QWidget* control : {title, static_cast<QWidget*>(table->Notepad1())}) {
      ASSERT_TRUE(control->testAttribute(Qt::WA_OpaquePaintEvent)) << control->accessibleName().toStdString();
      const QRegion cards = control == title ? layer->OpaqueRegionIn(title) : QRegion();
      if (control == title && s == 3.0) {
        EXPECT_FALSE(cards.isEmpty()) << "cards lie over the title";
      }
      // What the title leaves to the cards lies in the opaque middle of the
      // card shown on top there.
      for (const QRect& r : cards) {
        const QPoint at = title->mapTo(table, r.center());
        QWidget* top = table->childAt(at);
        const auto* card = dynamic_cast<const LayeredCard*>(top);
        ASSERT_NE(card, nullptr) << "at " << s << ": " << (top ? top->accessibleName().toStdString() : "nothing");
        EXPECT_TRUE(card->OpaqueRect().contains(top->mapFrom(table, at))) << top->accessibleName().toStdString();
      }
      QImage image(control->size(), QImage::Format_RGB32);
      image.fill(Qt::magenta);
      control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
      int bare = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          bare += image.pixel(x, y) == QColor(Qt::magenta).rgb() && !cards.contains(QPoint(x, y));
      EXPECT_EQ(bare, 0) << control->accessibleName().toStdString() << " at " << s;
    }
  }
}

// The Continue button repaints from its last drawings; whatever changed
// (the flash, the focus, the scale, the caption), it shows what a button
// drawn afresh in the same state shows.
TEST_F(ScaleTest, TheFlashingButtonShowsItsStateNow) {
  Open();
  ColourButton* button = table->Notepad1()->FlashingButton();
  auto fresh = [&] {
    auto* other = new ColourButton(button->text(), button->parentWidget());
    other->setGeometry(button->geometry());
    other->setFont(button->font());
    other->SetFill(button->Fill());
    other->show();
    return other;
  };
  auto expectSame = [&](const QString& when) {
    const bool focused = button->hasFocus();
    const QImage shown = button->grab().toImage();
    ColourButton* other = fresh();
    if (focused) other->setFocus();
    EXPECT_TRUE(other->grab().toImage() == shown) << when.toStdString();
    delete other;
    if (focused) button->setFocus();
  };
  for (double s : {1.0, 3.0}) {
    ShowAt(s);
    for (const QColor& fill : {QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 255, 0)}) {
      button->SetFill(fill);
      button->clearFocus();
      expectSame(QString("at %1, %2").arg(s).arg(fill.name()));
      button->setFocus();
      expectSame(QString("at %1, %2, focused").arg(s).arg(fill.name()));
    }
  }
  button->setText("Next");
  expectSame("a new caption");
}

TEST_F(ScaleTest, TwentyResizesKeepThreeSizesOfEachPicture) {
  Open();
  const Picture* book = table->ScoreBook() ? ScoreBookPicture().get() : nullptr;
  for (int i = 0; i < 20; ++i) {
    table->resize(800 + 37 * i, 560 + 26 * i);
    table->repaint();
    Pump(5);
  }
  Pump(300);  // drawing ahead runs dry
  // The current size and the two before it.
  EXPECT_LE(book->CachedSizes(), 3u);
  EXPECT_LE(TableTitlePicture()->CachedSizes(), 3u);
  // A face in the fan: the hand's and the played card's size, now and the two before.
  EXPECT_LE(table->VisibleHandFaces().front()->ShownPicture()->CachedSizes(), 6u);
  const std::size_t after20 = Picture::AllCacheBytes();
  // Twenty more at the same sizes hold no more (give or take what drawing
  // ahead managed between two resizes).
  for (int i = 0; i < 20; ++i) {
    table->resize(800 + 37 * i, 560 + 26 * i);
    table->repaint();
    Pump(5);
  }
  Pump(300);
  EXPECT_LE(Picture::AllCacheBytes(), after20 * 3 / 2);
  // Left at one size for a moment, the table keeps only that size.
  Pump(1300);
  EXPECT_EQ(book->CachedSizes(), 1u);
  EXPECT_LE(table->VisibleHandFaces().front()->ShownPicture()->CachedSizes(), 2u);
}

TEST(FarewellScale, ControlsAndTextKeepTheirPlaces) {
  Goodbye farewell;
  farewell.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&farewell));
  for (double s : {1.0, 2.0}) {
    farewell.resize(static_cast<int>(std::lround(631 * s)), static_cast<int>(std::lround(575 * s)));
    Pump(1);
    const QRect message = farewell.FarewellMessage()->geometry();
    EXPECT_NEAR(message.left(), kFarewellMessageRect.left / 15.0 * s, 1) << s;
    EXPECT_NEAR(message.width(), kFarewellMessageRect.width / 15.0 * s, 1) << s;
    EXPECT_NEAR(farewell.Command1()->geometry().top(), kFarewellEndRect.top / 15.0 * s, 1) << s;
    EXPECT_NEAR(farewell.Image2()->width(), FarewellBoxPicture()->Size().width() * s, 1) << s;
    EXPECT_NEAR(farewell.FarewellMessage()->font().pointSizeF(), kFarewellMessagePoints * s, 0.01) << s;
  }
}

TEST_F(ScaleTest, FullScreenKeys) {
  Open();
  QTest::keyClick(table, Qt::Key_F11);
  EXPECT_TRUE(table->windowState() & Qt::WindowFullScreen);
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_FALSE(table->windowState() & Qt::WindowFullScreen);
  QTest::keyClick(table, Qt::Key_F11);
  QTest::keyClick(table, Qt::Key_F11);
  EXPECT_FALSE(table->windowState() & Qt::WindowFullScreen);
}

}  // namespace
}  // namespace tanvorel::testing
