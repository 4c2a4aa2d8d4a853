#include "art/view/figure.h"

#include <QLineF>
#include <cmath>

#include "art/view/style.h"

namespace tanvorel {

namespace {

using namespace style;

constexpr double kThigh = 34, kShin = 34;
constexpr double kUpperArm = 25, kForearm = 24;
constexpr double kTorso = 46, kShoulder = 15;
constexpr double kHeadRadius = 11;
constexpr double kOutline = 2.6;

QPointF Rotate(QPointF v, double degrees) {
  const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
  return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The middle joint of a two-bone limb from `a` reaching for `t`, bent towards
// `prefer`. Out of reach, the limb points straight at the target.
QPointF Joint(QPointF a, QPointF t, double l1, double l2, QPointF prefer) {
  const QPointF d = t - a;
  double len = Length(d);
  if (len < 1e-6) return a + prefer * (l1 / std::max(1e-6, Length(prefer)));
  const QPointF u = d / len;
  len = std::min(len, l1 + l2 - 1e-3);
  const double cosA = std::clamp((l1 * l1 + len * len - l2 * l2) / (2 * l1 * len), -1.0, 1.0);
  const double deg = std::acos(cosA) * 180.0 / M_PI;
  const QPointF j1 = a + Rotate(u, deg) * l1, j2 = a + Rotate(u, -deg) * l1;
  const auto along = [&](QPointF j) { return QPointF::dotProduct(j - a, prefer); };
  return along(j1) >= along(j2) ? j1 : j2;
}

// Where the hand ends up when the arm cannot reach it.
QPointF Reach(QPointF a, QPointF t, double length) {
  const QPointF d = t - a;
  const double len = Length(d);
  return len <= length || len < 1e-6 ? t : a + d * (length / len);
}

struct Skeleton {
  QPointF hip, neck, head, shoulderL, shoulderR;
  QPointF kneeL, kneeR, footL, footR;
  QPointF elbowL, elbowR, handL, handR;
};

Skeleton Solve(const Pose& pose) {
  Skeleton s;
  s.hip = pose.hip;
  const QPointF up = Rotate(QPointF(0, -1), pose.lean);
  const QPointF side = Rotate(QPointF(1, 0), pose.lean);
  s.neck = s.hip + up * kTorso;
  s.head = s.neck + Rotate(up, pose.headTilt) * (kHeadRadius + 3);
  s.shoulderL = s.neck - side * kShoulder + up * -3;
  s.shoulderR = s.neck + side * kShoulder + up * -3;
  const QPointF hipL = s.hip - side * 7, hipR = s.hip + side * 7;
  s.footL = pose.footL;
  s.footR = pose.footR;
  s.kneeL = pose.kneelL ? pose.footL : Joint(hipL, pose.footL, kThigh, kShin, QPointF(-1, -0.4));
  s.kneeR = pose.kneelR ? pose.footR : Joint(hipR, pose.footR, kThigh, kShin, QPointF(1, -0.4));
  if (pose.kneelL) s.kneeL = Reach(hipL, pose.footL, kThigh + 2);
  if (pose.kneelR) s.kneeR = Reach(hipR, pose.footR, kThigh + 2);
  if (!pose.kneelL) s.footL = Reach(hipL, pose.footL, kThigh + kShin);
  if (!pose.kneelR) s.footR = Reach(hipR, pose.footR, kThigh + kShin);
  s.handL = Reach(s.shoulderL, pose.handL, kUpperArm + kForearm);
  s.handR = Reach(s.shoulderR, pose.handR, kUpperArm + kForearm);
  s.elbowL = Joint(s.shoulderL, s.handL, kUpperArm, kForearm, QPointF(-1, 0.6));
  s.elbowR = Joint(s.shoulderR, s.handR, kUpperArm, kForearm, QPointF(1, 0.6));
  return s;
}

void Limb(Sketch& sk, QPointF a, QPointF b, QPointF c, double width, const QColor& fill) {
  const QPainterPath path = Polyline({a, b, c});
  sk.Stroke(path, RoundPen(width + 2 * kOutline, kInk));
  sk.Stroke(path, RoundPen(width, fill));
}

void Bat(Sketch& sk, QPointF hands, double degrees) {
  QPainterPath blade;
  blade.addRoundedRect(QRectF(12, -5.2, 50, 10.4), 3, 3);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-8, -2.4, 22, 4.8), 2, 2);
  QTransform t;
  t.translate(hands.x(), hands.y());
  t.rotate(degrees);
  sk.Draw(t.map(handle), QColor(0x33, 0x33, 0x3a), InkPen(1.6));
  sk.Draw(t.map(blade), kWillow, InkPen(kOutline * 0.8, kWillowInk));
  // The splice and a grain line give the blade its shape at a glance.
  sk.Stroke(t.map(Polyline({QPointF(14, 0), QPointF(58, 0)})), InkPen(0.9, kWillowInk.lighter(130)));
}

// What every part of a figure is drawn from: its pose, the joints solved
// from it, its kit and the torso's directions.
struct Body {
  const Pose& pose;
  Skeleton s;
  Kit kit;
  QPointF side;  // across the torso, to the picture's right
  QPointF up;    // along the torso, towards the head

  Body(const Pose& p, Kit k)
      : pose(p), s(Solve(p)), kit(k), side(Rotate(QPointF(1, 0), p.lean)), up(Rotate(QPointF(0, -1), p.lean)) {}
  bool Batter() const { return kit == Kit::Batter; }
  bool Umpire() const { return kit == Kit::Umpire; }
};

// The shadow on the grass under the feet.
void DrawShadow(Sketch& sk, const Skeleton& s) {
  QPainterPath shadow;
  shadow.addEllipse(QPointF((s.footL.x() + s.footR.x()) / 2, 1), std::abs(s.footR.x() - s.footL.x()) / 2 + 16, 5);
  sk.Fill(shadow, QColor(0, 0, 0, 40));
}

// Legs, shoes and the batter's pads; a kneeling leg ends at its knee.
void DrawLegs(Sketch& sk, const Body& b) {
  const Skeleton& s = b.s;
  const QColor trousers = b.Umpire() ? QColor(0x2e, 0x30, 0x3c) : kKit;
  const QColor legColour = b.Batter() ? kKit : trousers;
  const double legWidth = b.Batter() ? 17 : 14;
  const QPointF hipL = s.hip - b.side * 7, hipR = s.hip + b.side * 7;
  for (int i = 0; i < 2; ++i) {
    const QPointF hip = i == 0 ? hipL : hipR, knee = i == 0 ? s.kneeL : s.kneeR, foot = i == 0 ? s.footL : s.footR;
    const bool kneel = i == 0 ? b.pose.kneelL : b.pose.kneelR;
    if (kneel) {
      Limb(sk, hip, (hip + knee) / 2, knee, legWidth, legColour);
      sk.Draw(Circle(knee, legWidth * 0.55), legColour, InkPen(kOutline * 0.8));
      continue;
    }
    Limb(sk, hip, knee, foot - QPointF(0, 4), legWidth, legColour);
    QPainterPath shoe;
    shoe.addRoundedRect(QRectF(foot.x() - 9, foot.y() - 6, 18, 7), 3.5, 3.5);
    sk.Draw(shoe, b.Umpire() ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xf4, 0xf4, 0xf0), InkPen(kOutline * 0.8));
    if (b.Batter()) {
      // Pad ridges down the shin.
      const QPointF d = foot - knee;
      const QPointF n = QPointF(-d.y(), d.x()) / std::max(1.0, Length(d));
      for (double k : {-4.5, 0.0, 4.5})
        sk.Stroke(Polyline({knee + n * k + d * 0.1, knee + n * k + d * 0.8}), InkPen(0.9, kKitShade.darker(115)));
    }
  }
}

// The torso: a shirt, or the umpire's long coat.
void DrawTorso(Sketch& sk, const Body& b) {
  const Skeleton& s = b.s;
  const QPointF side = b.side, up = b.up;
  const bool umpire = b.Umpire();
  const double waist = umpire ? 15 : 12, hem = umpire ? 18 : 4;  // how far the hem falls below the hip
  QPainterPath torso = Polygon({s.hip - side * waist - up * hem,
                                s.shoulderL - side * 2, s.neck + up * 2, s.shoulderR + side * 2,
                                s.hip + side * waist - up * hem});
  torso = torso.simplified();
  sk.Draw(torso, umpire ? QColor(0xfd, 0xfd, 0xf8) : kKit, InkPen(kOutline));
  // Collar and a sweater line.
  sk.Stroke(Polyline({s.neck - side * 5 + up * 1, s.neck - up * 4, s.neck + side * 5 + up * 1}), InkPen(1.2));
  if (umpire) sk.Stroke(Polyline({s.neck - up * 4, s.hip - up * hem}), InkPen(0.9, kKitShade.darker(120)));
}

// The head: the face, then the batter's helmet, or a cap or hat with eyes
// under it.
void DrawHead(Sketch& sk, const Body& b, const QColor& capColour) {
  const Skeleton& s = b.s;
  sk.Draw(Circle(s.head, kHeadRadius), kSkin, InkPen(kOutline));
  const QPointF hup = Rotate(b.up, b.pose.headTilt), hside = Rotate(b.side, b.pose.headTilt);
  if (b.Batter()) {
    QPainterPath dome;
    dome.moveTo(s.head - hside * 13 + hup * 1);
    dome.cubicTo(s.head - hside * 13 + hup * 17, s.head + hside * 13 + hup * 17, s.head + hside * 13 + hup * 1);
    dome.lineTo(s.head + hside * 14 - hup * 1.5);
    dome.lineTo(s.head - hside * 14 - hup * 1.5);
    dome.closeSubpath();
    sk.Draw(dome, kHelmet, InkPen(kOutline * 0.8));
    for (double k : {-4.0, 1.0, 6.0})
      sk.Stroke(Polyline({s.head - hside * 8 - hup * k, s.head + hside * 8 - hup * k}), InkPen(1.3, QColor(0x9a, 0xa0, 0xaa)));
    sk.Stroke(Polyline({s.head - hup * -1, s.head - hup * 8}), InkPen(1.1, QColor(0x9a, 0xa0, 0xaa)));
    return;
  }
  const double brim = b.Umpire() ? 15 : 10;
  QPainterPath cap;
  cap.moveTo(s.head - hside * 10.5 + hup * 2);
  cap.cubicTo(s.head - hside * 10 + hup * 15, s.head + hside * 10 + hup * 15, s.head + hside * 10.5 + hup * 2);
  cap.closeSubpath();
  QPainterPath peak;
  peak.addEllipse(s.head + hup * 2.5, brim, 3);
  const QColor hat = b.Umpire() ? QColor(0xf2, 0xe8, 0xcf) : capColour;
  sk.Draw(cap.united(peak), hat, InkPen(kOutline * 0.8));
  // Eyes, so the face reads as a face.
  sk.Fill(Circle(s.head - hside * 3.8 - hup * 1.5, 1.2), kInk);
  sk.Fill(Circle(s.head + hside * 3.8 - hup * 1.5, 1.2), kInk);
}

// The arms: sleeve to the elbow, then the forearm (gloved for a batter).
void DrawArms(Sketch& sk, const Body& b) {
  const Skeleton& s = b.s;
  const QColor forearm = b.Batter() ? kKit : kSkin;
  for (int i = 0; i < 2; ++i) {
    const QPointF sh = i == 0 ? s.shoulderL : s.shoulderR, el = i == 0 ? s.elbowL : s.elbowR,
                  ha = i == 0 ? s.handL : s.handR;
    const QPainterPath arm = Polyline({sh, el, ha});
    sk.Stroke(arm, RoundPen(9 + 2 * kOutline, kInk));
    sk.Stroke(Polyline({el, ha}), RoundPen(8, forearm));
    sk.Stroke(Polyline({sh, el}), RoundPen(9.5, b.Umpire() ? QColor(0xfd, 0xfd, 0xf8) : kKit));
  }
}

// The hands: the batter's gloves, or bare hands.
void DrawHands(Sketch& sk, const Body& b) {
  for (QPointF hand : {b.s.handL, b.s.handR}) {
    if (b.Batter()) {
      sk.Draw(Circle(hand, 6.2), kKit, InkPen(kOutline * 0.8));
      sk.Stroke(Polyline({hand + QPointF(-3, -1), hand + QPointF(3, -1)}), InkPen(0.9, kHelmet));
    } else {
      sk.Draw(Circle(hand, 4.8), kSkin, InkPen(kOutline * 0.8));
    }
  }
}

}  // namespace

void DrawFigure(Sketch& sk, const Pose& pose, Kit kit, QPointF feet, double scale, const QColor& capColour) {
  const Body body(pose, kit);
  sk.Save();
  sk.Transform() = QTransform::fromTranslate(feet.x(), feet.y()) * sk.Transform();
  sk.Transform() = QTransform::fromScale(scale, scale) * sk.Transform();

  // Back to front. The bat passes behind the body in a follow-through, else
  // it is held in front of the arms, under the hands.
  const bool hasBat = !std::isnan(pose.bat);
  const QPointF grip = (body.s.handL + body.s.handR) / 2;
  DrawShadow(sk, body.s);
  if (hasBat && pose.batBehind) Bat(sk, grip, pose.bat);
  DrawLegs(sk, body);
  DrawTorso(sk, body);
  DrawHead(sk, body, capColour);
  DrawArms(sk, body);
  if (hasBat && !pose.batBehind) Bat(sk, grip, pose.bat);
  DrawHands(sk, body);
  sk.Restore();
}

}  // namespace tanvorel
