#!/usr/bin/env python3
"""Draws the game's SVG art into web/static/art/ (run after changing a drawing; the SVGs are
committed). One style throughout: flat colours with a dark ink outline, a soft top-left highlight,
big friendly eyes, a shadow on the ground."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "static", "art")
INK = "#1b1030"


def svg(w, h, body, extra_defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{extra_defs}</defs>{body}</svg>\n')


def save(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def shade(hex_, k):
    """Lighter (k > 0) or darker (k < 0) version of a colour."""
    r, g, b = (int(hex_[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def grad(id_, c):
    return (f'<radialGradient id="{id_}" cx="35%" cy="30%" r="75%">'
            f'<stop offset="0" stop-color="{shade(c, .35)}"/><stop offset=".6" stop-color="{c}"/>'
            f'<stop offset="1" stop-color="{shade(c, -.35)}"/></radialGradient>')


def ground(cx=100, cy=186, rx=62):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="9" fill="#000" opacity=".28"/>'


def eyes(x1, x2, y, r=9, look=1.5, angry=False, color="#fff"):
    s = ""
    for x in (x1, x2):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}" stroke="{INK}" stroke-width="3"/>'
        s += f'<circle cx="{x + look}" cy="{y + 1}" r="{r * .48:.1f}" fill="{INK}"/>'
        s += f'<circle cx="{x + look - r * .22:.1f}" cy="{y - r * .2:.1f}" r="{r * .18:.1f}" fill="#fff"/>'
    if angry:
        s += (f'<path d="M{x1 - r - 2} {y - r - 6} L{x1 + r} {y - r + 2}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
              f'<path d="M{x2 + r + 2} {y - r - 6} L{x2 - r} {y - r + 2}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    return s


def mouth(x, y, w=14, kind="grin"):
    if kind == "grin":
        return (f'<path d="M{x - w} {y} Q{x} {y + w * .9} {x + w} {y}" fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{x - w * .55} {y + 2} l3 5 l3 -5 M{x + w * .2} {y + 2} l3 5 l3 -5" fill="#fff"/>')
    if kind == "o":
        return f'<ellipse cx="{x}" cy="{y + 3}" rx="{w * .4}" ry="{w * .5}" fill="{INK}"/>'
    return f'<path d="M{x - w} {y} Q{x} {y + w * .5} {x + w} {y}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'


def body_path(d, fill_id, extra=""):
    return f'<path d="{d}" fill="url(#{fill_id})" stroke="{INK}" stroke-width="4" stroke-linejoin="round" {extra}/>'


# ---- the ten enemies of the cycle -----------------------------------------------------------

def enemy(n):
    defs, b = "", ground()
    if n == 1:  # slime
        defs = grad("g", "#5fd35a")
        b += body_path("M40 178 C30 120 60 70 100 70 C140 70 170 120 160 178 Z", "g")
        b += '<path d="M62 100 q10 -18 28 -20" stroke="#fff" stroke-width="6" fill="none" opacity=".6" stroke-linecap="round"/>'
        b += eyes(80, 122, 128, 11) + mouth(101, 150, 13, "o")
    elif n == 2:  # bat
        defs = grad("g", "#8d5be0")
        b += ('<path d="M100 110 L20 70 Q36 110 24 140 Q50 124 62 142 Q74 122 100 130 Q126 122 138 142 Q150 124 176 140 Q164 110 180 70 Z" '
              f'fill="#5a3796" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        b += body_path("M70 120 C70 84 130 84 130 120 C130 156 70 156 70 120 Z", "g")
        b += f'<path d="M76 96 L70 66 L90 88 Z M124 96 L130 66 L110 88 Z" fill="#8d5be0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += eyes(88, 112, 116, 8, 1, True, "#ffe680") + f'<path d="M92 136 l4 7 l4 -7 M104 136 l4 7 l4 -7" fill="#fff" stroke="{INK}" stroke-width="2"/>'
    elif n == 3:  # mushroom creature
        defs = grad("g", "#f0564a") + grad("s", "#f6e7c8")
        b += body_path("M72 120 L70 176 Q100 186 130 176 L128 120 Z", "s")
        b += body_path("M28 122 C28 60 172 60 172 122 Q100 138 28 122 Z", "g")
        for x, y, r in ((62, 96, 10), (100, 80, 12), (140, 98, 9), (118, 112, 6)):
            b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6e8" stroke="{INK}" stroke-width="2"/>'
        b += eyes(88, 112, 146, 7) + mouth(100, 162, 8, "smile")
    elif n == 4:  # goblin
        defs = grad("g", "#7cc24a")
        b += f'<path d="M52 104 L14 84 L46 124 Z M148 104 L186 84 L154 124 Z" fill="#6aab3c" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += body_path("M54 110 C54 58 146 58 146 110 C146 170 54 170 54 110 Z", "g")
        b += body_path("M66 150 L60 180 L140 180 L134 150 Z", "g")
        b += eyes(82, 118, 106, 10, 1.5, True, "#fff27a") + mouth(100, 134, 16, "grin")
        b += f'<path d="M150 150 L178 110" stroke="#c9ced8" stroke-width="7" stroke-linecap="round"/><path d="M146 156 L158 146" stroke="#7a4a24" stroke-width="8" stroke-linecap="round"/>'
    elif n == 5:  # wolf
        defs = grad("g", "#8e98ad")
        b += f'<path d="M56 92 L48 40 L86 72 Z M144 92 L152 40 L114 72 Z" fill="#7a839a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += body_path("M44 110 C44 60 156 60 156 110 C156 150 130 176 100 178 C70 176 44 150 44 110 Z", "g")
        b += f'<path d="M76 132 Q100 112 124 132 L118 160 Q100 172 82 160 Z" fill="#e8e2d8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        b += f'<ellipse cx="100" cy="136" rx="9" ry="6" fill="{INK}"/>'
        b += eyes(78, 122, 104, 9, 1, True, "#ffd24a") + f'<path d="M90 156 l4 8 l4 -8 M102 156 l4 8 l4 -8" fill="#fff" stroke="{INK}" stroke-width="2"/>'
    elif n == 6:  # stone golem
        defs = grad("g", "#7d8fb3")
        b += body_path("M40 100 L60 58 L140 58 L160 100 L150 178 L50 178 Z", "g")
        b += f'<path d="M60 58 L80 100 L120 100 L140 58 M80 100 L72 178 M120 100 L128 178" fill="none" stroke="{INK}" stroke-width="3" opacity=".5"/>'
        b += '<rect x="74" y="112" width="52" height="18" rx="6" fill="#6ff2ff" stroke="#1b1030" stroke-width="3"/>'
        b += '<rect x="82" y="117" width="12" height="8" rx="2" fill="#fff"/><rect x="106" y="117" width="12" height="8" rx="2" fill="#fff"/>'
        b += '<circle cx="60" cy="150" r="5" fill="#5ad08a"/><circle cx="142" cy="80" r="4" fill="#5ad08a"/>'
    elif n == 7:  # skeleton warrior
        defs = grad("g", "#eee6d2")
        b += body_path("M56 96 C56 46 144 46 144 96 C144 122 132 130 128 140 L72 140 C68 130 56 122 56 96 Z", "g")
        b += f'<ellipse cx="80" cy="98" rx="13" ry="15" fill="{INK}"/><ellipse cx="120" cy="98" rx="13" ry="15" fill="{INK}"/>'
        b += '<circle cx="82" cy="100" r="4" fill="#ff6b5a"/><circle cx="122" cy="100" r="4" fill="#ff6b5a"/>'
        b += f'<path d="M96 116 L100 124 L104 116 Z" fill="{INK}"/>'
        b += f'<rect x="74" y="140" width="52" height="14" rx="3" fill="#eee6d2" stroke="{INK}" stroke-width="3"/>'
        b += f'<path d="M84 140 v14 M96 140 v14 M108 140 v14 M118 140 v14" stroke="{INK}" stroke-width="2.5"/>'
        b += f'<path d="M84 154 L80 180 M116 154 L120 180 M100 154 L100 180" stroke="#eee6d2" stroke-width="8" stroke-linecap="round"/>'
        b += f'<path d="M160 60 L166 170" stroke="#b9c2d6" stroke-width="8" stroke-linecap="round"/><path d="M150 150 L182 146" stroke="#7a4a24" stroke-width="8" stroke-linecap="round"/>'
    elif n == 8:  # ghost
        defs = grad("g", "#a9e4ff")
        b += body_path("M48 176 L48 104 C48 54 152 54 152 104 L152 176 L134 162 L117 178 L100 162 L83 178 L66 162 Z", "g", 'opacity=".95"')
        b += f'<ellipse cx="82" cy="106" rx="10" ry="14" fill="{INK}"/><ellipse cx="118" cy="106" rx="10" ry="14" fill="{INK}"/>'
        b += '<circle cx="85" cy="101" r="3.5" fill="#fff"/><circle cx="121" cy="101" r="3.5" fill="#fff"/>'
        b += f'<ellipse cx="100" cy="138" rx="9" ry="12" fill="{INK}"/>'
        b += '<path d="M60 86 q8 -16 24 -20" stroke="#fff" stroke-width="6" fill="none" opacity=".7" stroke-linecap="round"/>'
    elif n == 9:  # fire imp
        defs = grad("g", "#ff8a3d")
        b += f'<path d="M70 84 L58 44 L86 74 Z M130 84 L142 44 L114 74 Z" fill="#ffd36b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        b += '<path d="M100 40 C120 60 150 70 146 110 C170 100 160 70 160 70 C180 110 160 150 130 160 L70 160 C40 150 20 110 40 70 C40 70 30 100 54 110 C50 70 80 60 100 40 Z" fill="#ffb13d" opacity=".8"/>'
        b += body_path("M58 118 C58 76 142 76 142 118 C142 160 120 178 100 178 C80 178 58 160 58 118 Z", "g")
        b += eyes(84, 116, 114, 9, 1, True, "#fff7b0") + mouth(100, 142, 14, "grin")
    else:  # n == 10, crystal beetle
        defs = grad("g", "#2fbfa8") + grad("c", "#8ff0ff")
        for s_ in (-1, 1):
            for k in range(3):
                x0 = 100 + s_ * 44
                b += f'<path d="M{x0} {132 + k * 14} l{s_ * 26} {10 + k * 4}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        b += body_path("M44 136 C44 90 156 90 156 136 C156 170 130 182 100 182 C70 182 44 170 44 136 Z", "g")
        b += f'<path d="M100 96 L100 182" stroke="{INK}" stroke-width="3"/>'
        b += body_path("M72 104 L84 56 L96 100 Z", "c") + body_path("M104 100 L118 48 L130 104 Z", "c")
        b += eyes(84, 116, 130, 8) + mouth(100, 152, 9, "smile")
    return svg(200, 200, b, defs)


# ---- mini-bosses: larger, crowned, with an aura -----------------------------------------------

MINIBOSS = [("#4fc24a", 1), ("#c4673a", 4), ("#5b6bd6", 6), ("#b05bd6", 9), ("#d64a5b", 5)]


def miniboss(i):
    color, base = MINIBOSS[i]
    inner = enemy(base)
    inner = inner[inner.index("</defs>") + 7:inner.rindex("</svg>")]
    defs = grad("g", color) + grad("c", "#ffd36b") + grad("s", "#f6e7c8") + \
        '<radialGradient id="aura"><stop offset="0" stop-color="#ff4f8b" stop-opacity=".55"/><stop offset="1" stop-color="#ff4f8b" stop-opacity="0"/></radialGradient>'
    crown = (f'<path d="M72 52 L76 22 L90 40 L100 16 L110 40 L124 22 L128 52 Z" fill="url(#c)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             '<circle cx="100" cy="40" r="5" fill="#ff4f8b" stroke="#1b1030" stroke-width="2"/>')
    body = (f'<circle cx="100" cy="110" r="98" fill="url(#aura)"/>'
            f'<g transform="translate(100 112) scale(1.05) translate(-100 -112)">{inner}</g>{crown}')
    return svg(200, 200, body, defs)


# ---- heroes and the guide ---------------------------------------------------------------------

def nerith():
    defs = grad("skin", "#ffd9b8") + grad("cloak", "#2f9e6b") + grad("hair", "#f2c46b") + grad("blade", "#dfe8ff")
    b = ground(100, 190, 50)
    b += f'<path d="M60 190 L70 120 Q100 104 130 120 L140 190 Z" fill="url(#cloak)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M82 124 L100 160 L118 124" fill="#f6e7c8" stroke="{INK}" stroke-width="3"/>'
    b += f'<path d="M64 92 C56 140 70 150 76 150 L124 150 C130 150 144 140 136 92 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4"/>'
    b += f'<circle cx="100" cy="88" r="32" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
    b += f'<path d="M66 86 L48 70 L70 80 M134 86 L152 70 L130 80" fill="url(#skin)" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += f'<path d="M68 84 C70 52 130 52 132 84 C120 70 96 64 80 80 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += eyes(88, 112, 92, 6, 1) + f'<path d="M94 106 Q100 111 106 106" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    b += '<circle cx="80" cy="102" r="4" fill="#ff9aa8" opacity=".6"/><circle cx="120" cy="102" r="4" fill="#ff9aa8" opacity=".6"/>'
    b += f'<path d="M146 150 L176 56" stroke="url(#blade)" stroke-width="10" stroke-linecap="round"/><path d="M146 150 L176 56" stroke="{INK}" stroke-width="2" opacity=".4"/>'
    b += f'<path d="M134 144 L158 152" stroke="#c89b3c" stroke-width="8" stroke-linecap="round"/><path d="M146 150 L140 170" stroke="#7a4a24" stroke-width="7" stroke-linecap="round"/>'
    return svg(200, 200, b, defs)


def tavik():
    defs = grad("skin", "#ffd3b0") + grad("robe", "#4b56c9") + grad("hat", "#6b3fc4") + grad("orb", "#7fe0ff")
    b = ground(100, 192, 48)
    b += f'<path d="M58 192 L72 118 L128 118 L142 192 Z" fill="url(#robe)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M150 192 L150 70" stroke="#8a5a2c" stroke-width="7" stroke-linecap="round"/>'
    b += f'<circle cx="150" cy="62" r="13" fill="url(#orb)" stroke="{INK}" stroke-width="3.5"/>'
    b += f'<circle cx="100" cy="98" r="28" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
    b += f'<path d="M72 104 Q100 170 128 104 Q118 122 100 122 Q82 122 72 104 Z" fill="#f4f1ff" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += f'<circle cx="100" cy="104" r="7" fill="#ffb38a" stroke="{INK}" stroke-width="2.5"/>'
    b += f'<path d="M58 80 Q100 90 142 80 L108 10 Q104 4 100 8 Z" fill="url(#hat)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M52 82 Q100 98 148 82" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    b += '<path d="M94 40 l3 6 l6 1 l-5 4 l1 6 l-5 -3 l-5 3 l1 -6 l-5 -4 l6 -1 Z" fill="#ffd36b"/>'
    b += eyes(90, 110, 94, 5, 1)
    b += f'<path d="M82 86 L96 88 M118 86 L104 88" stroke="#f4f1ff" stroke-width="4" stroke-linecap="round"/>'
    return svg(200, 200, b, defs)


# ---- chapter backgrounds (portrait) ----------------------------------------------------------

CHAPTERS = [
    # sky top, sky bottom, far hills, near hills, ground, accent
    ("#6fb7ff", "#ffe2b0", "#7aa6c9", "#5e9e5a", "#3f7a3c", "castle"),
    ("#2f3f7a", "#8fa6d6", "#355a5a", "#254a3a", "#1c3a2a", "forest"),
    ("#ff9a5a", "#ffe0a0", "#d08a4a", "#b8693a", "#8a4a2a", "desert"),
    ("#9ec8ff", "#eef6ff", "#b9c8e0", "#dfe8f4", "#c8d6ea", "snow"),
    ("#2a0f2e", "#ff6a3a", "#4a1a2a", "#3a1220", "#2a0c16", "volcano"),
]


def chapter(i):
    top, bottom, far, near, gnd, accent = CHAPTERS[i]
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<linearGradient id="gnd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{gnd}"/>'
            f'<stop offset="1" stop-color="{shade(gnd, -.5)}"/></linearGradient>')
    b = '<rect width="360" height="560" fill="url(#sky)"/>'
    if accent == "volcano":
        b += '<circle cx="270" cy="120" r="40" fill="#ffb36b" opacity=".5"/>'
    elif accent == "forest":
        b += '<circle cx="280" cy="90" r="26" fill="#f4f1ff" opacity=".9"/>' + ''.join(
            f'<circle cx="{x}" cy="{y}" r="1.6" fill="#fff" opacity=".8"/>' for x, y in ((40, 60), (120, 40), (200, 80), (320, 30), (80, 140), (250, 160)))
    else:
        b += '<circle cx="280" cy="110" r="30" fill="#fff6c8" opacity=".85"/>'
        b += '<path d="M40 110 q20 -20 44 -6 q14 -12 30 0 q14 2 10 14 H44 q-10 0 -4 -8 Z" fill="#fff" opacity=".7"/>'
        b += '<path d="M210 190 q16 -16 36 -4 q12 -10 24 0 q12 2 8 12 H214 q-8 0 -4 -8 Z" fill="#fff" opacity=".6"/>'
    # far ridge
    pts = " ".join(f"{x},{300 - 60 * abs(math.sin(x / 47 + i))}" for x in range(0, 361, 20))
    b += f'<polygon points="0,560 {pts} 360,560" fill="{far}"/>'
    if accent == "castle":
        b += ('<g fill="#56739a"><rect x="210" y="200" width="70" height="80"/><rect x="200" y="180" width="22" height="100"/>'
              '<rect x="268" y="170" width="22" height="110"/><path d="M200 180 l11 -22 l11 22 Z M268 170 l11 -24 l11 24 Z"/>'
              '<rect x="238" y="240" width="14" height="40" fill="#2f4466"/></g>')
    if accent == "volcano":
        b += '<path d="M120 330 L180 180 L200 180 L260 330 Z" fill="#3a1220"/><path d="M180 180 q10 20 20 0 q-4 40 -10 60 q-6 -30 -10 -60 Z" fill="#ff6a3a"/>'
    if accent == "snow":
        b += '<path d="M60 330 L140 170 L220 330 Z" fill="#eef4ff"/><path d="M140 170 L120 210 L132 204 L140 216 L150 204 L160 212 Z" fill="#fff"/>'
        b += '<path d="M180 330 L260 200 L340 330 Z" fill="#dfe8f4"/>'
    if accent == "desert":
        b += '<path d="M40 330 L70 250 L120 250 L150 330 Z" fill="#c27844"/><path d="M230 330 L250 270 L300 270 L320 330 Z" fill="#b8693a"/>'
    # near hills
    pts = " ".join(f"{x},{380 - 36 * math.sin(x / 60 + 2 * i)}" for x in range(0, 361, 20))
    b += f'<polygon points="0,560 {pts} 360,560" fill="{near}"/>'
    if accent == "forest":
        for k, x in enumerate(range(-10, 380, 36)):
            h = 90 + (k * 37) % 50
            b += f'<path d="M{x} 400 L{x + 20} {400 - h} L{x + 40} 400 Z" fill="#173327"/>'
    b += '<rect y="420" width="360" height="140" fill="url(#gnd)"/>'
    b += f'<path d="M0 420 Q180 404 360 420" fill="none" stroke="{shade(gnd, .25)}" stroke-width="6" opacity=".6"/>'
    b += '<rect width="360" height="560" fill="#120b26" opacity=".12"/>'
    return svg(360, 560, b, defs)


# ---- icons ------------------------------------------------------------------------------------

def icons():
    coin = ('<radialGradient id="c" cx="35%" cy="30%" r="75%"><stop offset="0" stop-color="#fff1b0"/>'
            '<stop offset=".55" stop-color="#ffc83d"/><stop offset="1" stop-color="#c27a12"/></radialGradient>')
    save("icon-vella", svg(48, 48, f'<circle cx="24" cy="24" r="20" fill="url(#c)" stroke="{INK}" stroke-width="3"/>'
                                   f'<circle cx="24" cy="24" r="14" fill="none" stroke="#a8650c" stroke-width="2"/>'
                                   f'<path d="M17 16 L24 33 L31 16" fill="none" stroke="#7a4308" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>', coin))
    gem = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#d6f7ff"/>'
           '<stop offset=".5" stop-color="#5fd0ff"/><stop offset="1" stop-color="#2a6fd6"/></linearGradient>')
    save("icon-crystal", svg(48, 48, f'<path d="M24 4 L40 18 L24 44 L8 18 Z" fill="url(#g)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                     '<path d="M8 18 H40 M24 4 L18 18 L24 44 L30 18 Z" fill="none" stroke="#fff" stroke-width="1.5" opacity=".7"/>', gem))
    sword = (f'<path d="M34 6 L42 6 L42 14 L18 38 L10 30 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M8 26 L22 40" stroke="#c89b3c" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M12 36 L6 42" stroke="#7a4a24" stroke-width="5" stroke-linecap="round"/>')
    save("icon-sword", svg(48, 48, sword))
    save("icon-sword-time", svg(48, 48, sword + f'<circle cx="34" cy="34" r="11" fill="#ffd36b" stroke="{INK}" stroke-width="3"/>'
                                              f'<path d="M34 28 V34 L38 37" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'))
    save("item-potion", svg(48, 48, f'<path d="M19 6 H29 V16 L38 30 C42 38 36 44 24 44 C12 44 6 38 10 30 L19 16 Z" fill="#ff4f6b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                    '<path d="M12 30 H36" stroke="#fff" stroke-width="2" opacity=".5"/><rect x="17" y="3" width="14" height="6" rx="2" fill="#b07a3c" stroke="#1b1030" stroke-width="2.5"/>'
                                    '<circle cx="19" cy="34" r="3" fill="#fff" opacity=".7"/>'))
    save("item-mushroom", svg(48, 48, f'<path d="M18 24 L17 42 H31 L30 24 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="3"/>'
                                      f'<path d="M4 26 C4 6 44 6 44 26 Z" fill="#e04f8b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                      '<circle cx="16" cy="16" r="3.5" fill="#fff"/><circle cx="30" cy="13" r="4" fill="#fff"/>'))
    save("item-mask", svg(48, 48, f'<path d="M6 12 Q24 4 42 12 Q42 36 24 44 Q6 36 6 12 Z" fill="#f2ead8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                  f'<path d="M12 20 Q17 16 21 21 Q17 25 12 20 Z M36 20 Q31 16 27 21 Q31 25 36 20 Z" fill="{INK}"/>'
                                  '<path d="M18 33 Q24 37 30 33" stroke="#c2561f" stroke-width="3" fill="none" stroke-linecap="round"/>'))
    save("icon-menu", svg(24, 24, ''.join(f'<rect x="{x}" y="{y}" width="8" height="8" rx="2.5" fill="#2b1700"/>' for x in (2, 14) for y in (2, 14))))
    spk = '<path d="M3 9 H8 L14 4 V20 L8 15 H3 Z" fill="#fff6e3"/>'
    save("icon-sound", svg(24, 24, spk + '<path d="M17 8 Q20 12 17 16 M19.5 5.5 Q24 12 19.5 18.5" stroke="#fff6e3" stroke-width="2" fill="none" stroke-linecap="round"/>'))
    save("icon-muted", svg(24, 24, spk + '<path d="M17 9 L23 15 M23 9 L17 15" stroke="#ff8f9a" stroke-width="2.4" stroke-linecap="round"/>'))
    crest = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4b3aa8"/><stop offset="1" stop-color="#1d1538"/></linearGradient>' + coin)
    save("icon", svg(96, 96, '<rect width="96" height="96" rx="22" fill="url(#s)"/>'
                             f'<path d="M48 12 L78 24 V48 C78 66 64 78 48 86 C32 78 18 66 18 48 V24 Z" fill="url(#c)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                             f'<path d="M36 34 L48 62 L60 34" fill="none" stroke="#7a4308" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>', crest))
    save("check-mark", svg(48, 48, f'<circle cx="24" cy="24" r="20" fill="#5ad08a" stroke="{INK}" stroke-width="3"/>'
                                   f'<path d="M14 25 L21 32 L35 17" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("lock", svg(48, 48, f'<path d="M15 22 V15 a9 9 0 0 1 18 0 V22" fill="none" stroke="{INK}" stroke-width="4"/>'
                             f'<rect x="10" y="21" width="28" height="22" rx="5" fill="#ffd36b" stroke="{INK}" stroke-width="3"/>'
                             f'<circle cx="24" cy="31" r="3.5" fill="{INK}"/>'))
    star = "M24 3 L30 17 L45 18 L33 28 L37 43 L24 35 L11 43 L15 28 L3 18 L18 17 Z"
    save("star", svg(48, 48, f'<path d="{star}" fill="#ffd36b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'))
    save("flag-ru", svg(48, 36, '<rect width="48" height="12" fill="#fff"/><rect y="12" width="48" height="12" fill="#2f5bd6"/>'
                                f'<rect y="24" width="48" height="12" fill="#e0303a"/><rect width="48" height="36" rx="4" fill="none" stroke="{INK}" stroke-width="3"/>'))
    save("flag-en", svg(48, 36, '<rect width="48" height="36" fill="#203a8a"/><path d="M0 0 L48 36 M48 0 L0 36" stroke="#fff" stroke-width="7"/>'
                                '<path d="M0 0 L48 36 M48 0 L0 36" stroke="#d6303a" stroke-width="2.5"/><path d="M24 0 V36 M0 18 H48" stroke="#fff" stroke-width="11"/>'
                                f'<path d="M24 0 V36 M0 18 H48" stroke="#d6303a" stroke-width="6"/><rect width="48" height="36" rx="4" fill="none" stroke="{INK}" stroke-width="3"/>'))
    save("energy", svg(48, 48, f'<path d="M28 3 L8 28 H22 L18 45 L40 18 H26 Z" fill="#7fe0ff" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'))


# ---- battle effects ---------------------------------------------------------------------------

def effects():
    burst = " ".join(f"{100 + (70 if k % 2 == 0 else 30) * math.cos(k * math.pi / 8):.1f},{100 + (70 if k % 2 == 0 else 30) * math.sin(k * math.pi / 8):.1f}" for k in range(16))
    save("tap-flash", svg(200, 200, f'<polygon points="{burst}" fill="#fff6c8" stroke="#ffd36b" stroke-width="4" stroke-linejoin="round" opacity=".9"/>'))
    save("strike", svg(200, 200, '<path d="M30 170 Q90 110 176 26 Q110 120 44 178 Z" fill="#fff" stroke="#bfe9ff" stroke-width="5" stroke-linejoin="round"/>'))
    crit = " ".join(f"{100 + (90 if k % 2 == 0 else 40) * math.cos(k * math.pi / 6):.1f},{100 + (90 if k % 2 == 0 else 40) * math.sin(k * math.pi / 6):.1f}" for k in range(12))
    save("crit", svg(200, 200, f'<polygon points="{crit}" fill="#ff4f6b" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'))
    save("level-up", svg(120, 120, f'<circle cx="60" cy="60" r="50" fill="#5ad08a" stroke="{INK}" stroke-width="5"/>'
                                   f'<path d="M60 24 L88 56 H70 V92 H50 V56 H32 Z" fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'))
    save("miniboss-banner", svg(240, 80, f'<path d="M10 20 H230 L216 40 L230 60 H10 L24 40 Z" fill="#d6303a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'))
    for k in range(1, 15):
        hue = ["#ffffff", "#9fd8ff", "#ffd36b", "#ff8fb8", "#7fe0a0", "#c29bff", "#ff9a5a"][k % 7]
        save(f"skin-{k}-strike", svg(200, 200, f'<path d="M24 150 Q100 40 180 34 Q110 70 40 164 Z" fill="{hue}" stroke="{INK}" stroke-width="3" stroke-linejoin="round" opacity=".95"/>'
                                              f'<path d="M40 170 Q110 90 182 70" stroke="{hue}" stroke-width="5" fill="none" stroke-linecap="round" opacity=".7"/>'))
    spark = " ".join(f"{100 + (60 if k % 2 == 0 else 18) * math.cos(k * math.pi / 5):.1f},{100 + (60 if k % 2 == 0 else 18) * math.sin(k * math.pi / 5):.1f}" for k in range(10))
    for k in range(1, 11):
        save(f"enemy-{k}-hit", svg(200, 200, f'<polygon points="{spark}" fill="#fff" stroke="#ffd36b" stroke-width="4" stroke-linejoin="round"/>'))


# ---- weapons of the shop --------------------------------------------------------------------

WEAPONS = [
    ("sword", "#dfe8ff"), ("axe", "#c9ced8"), ("lance", "#dfe8ff"), ("bow", "#c98a3c"), ("hammer", "#9aa4b8"),
    ("book", "#6b3fc4"), ("greatsword", "#ffd36b"), ("bow", "#7a4a24"), ("sword", "#9fd8ff"), ("sword", "#ff8a3d"),
    ("shards", "#7fe0ff"), ("dagger", "#c29bff"), ("staff", "#ff4f6b"), ("greatsword", "#7fe0a0"), ("axe", "#ffd36b"),
    ("lance", "#ff8fb8"), ("staff", "#7fe0ff"), ("hammer", "#ffd36b"), ("greatsword", "#ff4f6b"),
]


def weapon(kind, color):
    s = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    if kind in ("sword", "greatsword", "dagger"):
        w = {"sword": 7, "greatsword": 10, "dagger": 6}[kind]
        top = {"sword": 8, "greatsword": 4, "dagger": 20}[kind]
        return (f'<path d="M{32 - w / 2} 44 L{32 - w / 2} {top + 8} L32 {top} L{32 + w / 2} {top + 8} L{32 + w / 2} 44 Z" fill="{color}" {s}/>'
                f'<rect x="20" y="44" width="24" height="6" rx="2" fill="#c89b3c" {s}/><rect x="29" y="50" width="6" height="10" fill="#7a4a24" {s}/>')
    if kind == "axe":
        return (f'<path d="M30 10 L34 10 L34 60 L30 60 Z" fill="#8a5a2c" {s}/>'
                f'<path d="M34 12 Q56 16 54 34 Q44 28 34 30 Z" fill="{color}" {s}/><path d="M30 12 Q12 18 14 32 Q22 28 30 30 Z" fill="{shade(color, -.2)}" {s}/>')
    if kind == "lance":
        return (f'<path d="M30 18 L34 18 L36 62 L28 62 Z" fill="#8a5a2c" {s}/><path d="M32 2 L40 20 L24 20 Z" fill="{color}" {s}/>'
                f'<path d="M24 24 Q32 34 40 24" fill="#ff4f6b" {s}/>')
    if kind == "bow":
        return (f'<path d="M22 6 Q54 32 22 58" fill="none" stroke="{color}" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M22 6 Q54 32 22 58" fill="none" {s}/><path d="M22 6 L22 58" stroke="#f6e7c8" stroke-width="2"/>'
                f'<path d="M14 32 H50 M44 27 L50 32 L44 37" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    if kind == "hammer":
        return (f'<rect x="29" y="22" width="6" height="40" fill="#8a5a2c" {s}/><rect x="12" y="8" width="40" height="18" rx="4" fill="{color}" {s}/>')
    if kind == "book":
        return (f'<rect x="12" y="10" width="40" height="46" rx="4" fill="{color}" {s}/><rect x="16" y="14" width="32" height="38" rx="2" fill="{shade(color, .25)}"/>'
                '<path d="M32 22 l4 8 l8 1 l-6 5 l2 8 l-8 -4 l-8 4 l2 -8 l-6 -5 l8 -1 Z" fill="#ffd36b"/>')
    if kind == "shards":
        return ''.join(f'<path d="M{x} {y} l8 -16 l8 16 l-8 10 Z" fill="{color}" {s}/>' for x, y in ((8, 40), (24, 26), (40, 44)))
    return (f'<path d="M30 16 L34 16 L34 62 L30 62 Z" fill="#8a5a2c" {s}/><circle cx="32" cy="12" r="10" fill="{color}" {s}/>'
            '<circle cx="29" cy="9" r="3" fill="#fff" opacity=".7"/>')



# ---- people: one chibi figure, dressed per hero ---------------------------------------------

HEROES = {
    # name: skin, hair, outfit, trim, hair style, weapon, weapon colour, extra
    "nerith": ("#ffd9b8", "#f2c46b", "#2f9e6b", "#f6e7c8", "long", "sword", "#dfe8ff", "ears"),
    "seffa": ("#ffd3b0", "#e0483a", "#c2361f", "#ffd36b", "bun", "flame-staff", "#ff8a3d", ""),
    "ilvane": ("#f6dcc0", "#8fd46a", "#3f8a4a", "#d6f7b0", "long", "thorn-staff", "#5fd35a", "ears"),
    "wendral": ("#e8c8a8", "#9fd8ff", "#2d69b8", "#dfe8ff", "short", "sword", "#9fd8ff", "cape"),
    "vardun": ("#e8b890", "#b0642a", "#6b6f80", "#ffd36b", "beard", "axe", "#c9ced8", "helmet"),
    "pimsy": ("#ffe0c8", "#ff8fb8", "#8d5be0", "#ffd36b", "bun", "orb", "#7fe0ff", "wizard-hat"),
    "halvra": ("#f0d0b8", "#c29bff", "#5a3796", "#ffd36b", "long", "staff", "#c29bff", ""),
    "corvel": ("#e0b898", "#4a3a2a", "#7d8fb3", "#ffd36b", "short", "hammer", "#ffd36b", "helmet"),
    "tindra": ("#ffd9b8", "#ff6b5a", "#d6303a", "#ffd36b", "long", "bow", "#c98a3c", ""),
    "orlith": ("#d8d0e8", "#2a1f3a", "#2a2240", "#7fe0a0", "hood", "scythe", "#7fe0a0", ""),
    "bressa": ("#ffd9c0", "#ffd36b", "#e04f8b", "#fff6e3", "bun", "sword", "#ff8fb8", ""),
    "torvash": ("#a85a4a", "#2a0f0f", "#3a1220", "#ff8a3d", "horns", "flame-sword", "#ff6a3a", "fire"),
}


def held_weapon(kind, color):
    s = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    if kind in ("sword", "flame-sword"):
        b = (f'<path d="M142 150 L172 62 L180 66 L152 154 Z" fill="{color}" {s}/>'
             f'<path d="M132 144 L160 154" stroke="#c89b3c" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M146 152 L140 172" stroke="#7a4a24" stroke-width="7" stroke-linecap="round"/>')
        if kind == "flame-sword":
            b += '<path d="M176 58 q-14 -20 2 -40 q2 16 12 20 q-4 -14 6 -22 q6 24 -6 46 Z" fill="#ffd36b" opacity=".9"/>'
        return b
    if kind in ("staff", "flame-staff", "thorn-staff", "orb"):
        b = f'<path d="M154 184 L160 64" stroke="#8a5a2c" stroke-width="7" stroke-linecap="round"/>'
        if kind == "flame-staff":
            b += f'<path d="M160 64 q-18 -18 -2 -42 q4 18 12 20 q-2 -14 8 -20 q8 26 -18 42 Z" fill="{color}" {s}/>'
        elif kind == "thorn-staff":
            b += f'<path d="M160 64 l-14 -10 M160 76 l14 -8 M158 96 l-12 -6" stroke="{color}" stroke-width="5" stroke-linecap="round"/>'
            b += f'<circle cx="160" cy="58" r="10" fill="#ff8fb8" {s}/>'
        else:
            b += f'<circle cx="160" cy="56" r="13" fill="{color}" {s}/><circle cx="156" cy="52" r="4" fill="#fff" opacity=".8"/>'
        return b
    if kind == "axe":
        return (f'<path d="M150 182 L166 70" stroke="#8a5a2c" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M164 74 Q196 78 190 112 Q176 100 160 102 Z" fill="{color}" {s}/>')
    if kind == "hammer":
        return (f'<path d="M150 182 L162 84" stroke="#8a5a2c" stroke-width="8" stroke-linecap="round"/>'
                f'<rect x="140" y="60" width="46" height="28" rx="6" transform="rotate(8 163 74)" fill="{color}" {s}/>')
    if kind == "bow":
        return (f'<path d="M150 60 Q196 118 150 176" fill="none" stroke="{color}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M150 60 Q196 118 150 176" fill="none" {s}/><path d="M150 60 L150 176" stroke="#f6e7c8" stroke-width="2"/>')
    # scythe
    return (f'<path d="M156 184 L164 52" stroke="#4a3a2a" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M164 54 Q120 30 96 62 Q130 50 162 70 Z" fill="{color}" {s}/>')


def person(name, outfit=None, hair=None, glow=None):
    skin, hair0, outfit0, trim, style, weapon, wcol, extra = HEROES[name]
    hair = hair or hair0
    outfit = outfit or outfit0
    defs = grad("skin", skin) + grad("cloak", outfit) + grad("hair", hair)
    b = ground(100, 190, 50)
    if glow:
        defs += f'<radialGradient id="aura"><stop offset="0" stop-color="{glow}" stop-opacity=".6"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>'
        b += '<circle cx="100" cy="110" r="96" fill="url(#aura)"/>'
    if extra == "cape":
        b += f'<path d="M66 120 L40 186 L160 186 L134 120 Z" fill="{shade(outfit, -.3)}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    if extra == "fire":
        b += '<path d="M50 190 q-16 -60 20 -90 q-4 30 14 40 q-6 -40 30 -70 q6 50 30 60 q10 -24 4 -40 q40 40 12 100 Z" fill="#ff6a3a" opacity=".55"/>'
    b += f'<path d="M60 190 L70 120 Q100 104 130 120 L140 190 Z" fill="url(#cloak)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<path d="M82 124 L100 160 L118 124" fill="{trim}" stroke="{INK}" stroke-width="3"/>'
    b += f'<path d="M70 172 H130" stroke="{trim}" stroke-width="5" opacity=".8"/>'
    if style == "long":
        b += f'<path d="M64 92 C56 140 70 150 76 150 L124 150 C130 150 144 140 136 92 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4"/>'
    if style == "hood":
        b += f'<path d="M58 120 C50 60 150 60 142 120 L132 136 L68 136 Z" fill="{shade(outfit, -.2)}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += f'<circle cx="100" cy="88" r="32" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
    if extra == "ears":
        b += f'<path d="M66 86 L48 70 L70 80 M134 86 L152 70 L130 80" fill="url(#skin)" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    if style in ("long", "short", "bun"):
        b += f'<path d="M68 84 C70 52 130 52 132 84 C120 70 96 64 80 80 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    if style == "bun":
        b += f'<circle cx="100" cy="52" r="13" fill="url(#hair)" stroke="{INK}" stroke-width="4"/>'
    if style == "short":
        b += f'<path d="M70 80 l-4 14 M130 80 l4 14" stroke="{INK}" stroke-width="3"/>'
    if style == "hood":
        b += f'<path d="M66 92 C64 50 136 50 134 92 C126 66 74 66 66 92 Z" fill="{shade(outfit, -.2)}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    if style == "horns":
        b += f'<path d="M74 64 Q60 40 70 24 Q76 46 88 58 Z M126 64 Q140 40 130 24 Q124 46 112 58 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        b += f'<path d="M68 80 C70 56 130 56 132 80 C118 68 82 68 68 80 Z" fill="url(#hair)" stroke="{INK}" stroke-width="4"/>'
    if extra == "helmet":
        b += f'<path d="M64 84 C64 44 136 44 136 84 Z" fill="#aab4c8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="M100 48 V84" stroke="{INK}" stroke-width="3"/>'
    if extra == "wizard-hat":
        b += f'<path d="M60 76 Q100 86 140 76 L110 10 Q104 4 98 12 Z" fill="{outfit}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="M56 78 Q100 92 144 78" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    eye = "#ffd36b" if name in ("torvash", "orlith") else "#fff"
    b += eyes(88, 112, 92, 6, 1, name == "torvash", eye)
    if style == "beard":
        b += f'<path d="M70 96 Q100 150 130 96 Q118 112 100 112 Q82 112 70 96 Z" fill="url(#hair)" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    else:
        b += f'<path d="M94 106 Q100 111 106 106" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
        b += '<circle cx="80" cy="102" r="4" fill="#ff9aa8" opacity=".6"/><circle cx="120" cy="102" r="4" fill="#ff9aa8" opacity=".6"/>'
    b += held_weapon(weapon, wcol)
    return svg(200, 200, b, defs)


SKINS = {  # skin number -> hero, outfit, hair, aura
    1: ("nerith", None, None, None), 2: ("nerith", "#2d4fb8", "#fff1b0", None), 3: ("nerith", "#c2361f", "#f6e7c8", None),
    4: ("nerith", "#3a2d6e", "#c29bff", "#8d5be0"), 5: ("nerith", "#1f8a9a", "#d6f7ff", "#7fe0ff"),
    6: ("vardun", None, None, None), 7: ("pimsy", None, None, None), 8: ("halvra", None, None, None),
    9: ("corvel", None, None, None), 10: ("tindra", None, None, None), 11: ("nerith", "#c89b3c", "#fff6c8", "#ffd36b"),
    12: ("orlith", None, None, None), 13: ("bressa", None, None, None), 14: ("torvash", None, None, "#ff6a3a"),
}


def boss(kind):
    """The two bosses, the dragon, the world dragon and the arena."""
    if kind == "arena":
        defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a1a5a"/><stop offset="1" stop-color="#ff8a5a"/></linearGradient>')
        b = '<rect width="200" height="200" rx="24" fill="url(#sky)"/>'
        b += f'<ellipse cx="100" cy="150" rx="92" ry="34" fill="#c27844" stroke="{INK}" stroke-width="4"/>'
        b += ''.join(f'<rect x="{x}" y="70" width="14" height="70" fill="#d8c8a8" stroke="{INK}" stroke-width="3"/>' for x in (16, 50, 136, 170))
        b += f'<path d="M10 70 H190" stroke="{INK}" stroke-width="5"/><path d="M70 150 L130 110 M130 150 L70 110" stroke="#dfe8ff" stroke-width="8" stroke-linecap="round"/>'
        b += f'<path d="M70 150 L130 110 M130 150 L70 110" stroke="{INK}" stroke-width="2" opacity=".5"/>'
        return svg(200, 200, b, defs)
    if kind in ("dragon", "world-dragon"):
        col = "#d6303a" if kind == "dragon" else "#2f2a6a"
        defs = grad("g", col) + grad("w", shade(col, -.2)) + grad("b", "#ffd36b")
        b = ground(100, 188, 80)
        if kind == "world-dragon":
            defs += '<radialGradient id="aura"><stop offset="0" stop-color="#7fe0ff" stop-opacity=".5"/><stop offset="1" stop-color="#7fe0ff" stop-opacity="0"/></radialGradient>'
            b += '<circle cx="100" cy="100" r="98" fill="url(#aura)"/>'
        b += body_path("M92 100 L14 40 Q30 90 20 120 Q50 104 66 124 Z", "w")
        b += body_path("M108 100 L186 40 Q170 90 180 120 Q150 104 134 124 Z", "w")
        b += body_path("M56 176 C44 120 70 90 100 90 C130 90 156 120 144 176 Z", "g")
        b += f'<path d="M80 176 C80 140 120 140 120 176 Z" fill="url(#b)" stroke="{INK}" stroke-width="3"/>'
        b += body_path("M66 80 C66 40 134 40 134 80 C134 106 116 116 100 116 C84 116 66 106 66 80 Z", "g")
        b += f'<path d="M72 52 L62 18 L86 44 Z M128 52 L138 18 L114 44 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        b += eyes(86, 114, 76, 8, 1, True, "#ffd36b")
        b += f'<ellipse cx="92" cy="100" rx="3" ry="2" fill="{INK}"/><ellipse cx="108" cy="100" rx="3" ry="2" fill="{INK}"/>'
        b += f'<path d="M86 108 l4 7 l4 -7 M106 108 l4 7 l4 -7" fill="#fff" stroke="{INK}" stroke-width="2"/>'
        return svg(200, 200, b, defs)
    # boss-1: the toxic slime king; boss-2: the stone titan
    if kind == "boss-1":
        defs = grad("g", "#7ad13a") + grad("c", "#ffd36b") + '<radialGradient id="aura"><stop offset="0" stop-color="#9cff5a" stop-opacity=".45"/><stop offset="1" stop-color="#9cff5a" stop-opacity="0"/></radialGradient>'
        b = '<circle cx="100" cy="112" r="96" fill="url(#aura)"/>' + ground(100, 186, 78)
        b += body_path("M24 180 C10 110 50 50 100 50 C150 50 190 110 176 180 Z", "g")
        b += ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c8ff8a" opacity=".7"/>' for x, y, r in ((60, 100, 8), (140, 120, 6), (120, 80, 5), (70, 150, 5)))
        b += eyes(76, 124, 110, 13, 2, True, "#fff27a") + mouth(100, 144, 22, "grin")
        b += f'<path d="M62 58 L66 18 L84 40 L100 10 L116 40 L134 18 L138 58 Z" fill="url(#c)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        return svg(200, 200, b, defs)
    defs = grad("g", "#6b7fa8") + '<radialGradient id="aura"><stop offset="0" stop-color="#ff4f8b" stop-opacity=".45"/><stop offset="1" stop-color="#ff4f8b" stop-opacity="0"/></radialGradient>'
    b = '<circle cx="100" cy="110" r="96" fill="url(#aura)"/>' + ground(100, 188, 80)
    b += body_path("M20 110 L44 80 L70 96 L60 150 L30 150 Z", "g") + body_path("M180 110 L156 80 L130 96 L140 150 L170 150 Z", "g")
    b += body_path("M50 90 L70 34 L130 34 L150 90 L140 184 L60 184 Z", "g")
    b += f'<path d="M70 34 L86 90 L114 90 L130 34 M86 90 L78 184 M114 90 L122 184" fill="none" stroke="{INK}" stroke-width="3" opacity=".45"/>'
    b += '<rect x="70" y="60" width="60" height="20" rx="6" fill="#ff4f6b" stroke="#1b1030" stroke-width="3"/>'
    b += '<rect x="78" y="65" width="14" height="10" rx="2" fill="#fff"/><rect x="108" y="65" width="14" height="10" rx="2" fill="#fff"/>'
    b += '<circle cx="100" cy="120" r="12" fill="#ff8a3d" stroke="#1b1030" stroke-width="3"/>'
    return svg(200, 200, b, defs)


# ---- items: hats, pods, pets, chests, eggs, forge ----------------------------------------------

HAT_KINDS = ["swag", "ninja", "mexican", "pumpkin", "wolf", "crown"]
TIER = ["#5b6bd6", "#3fae5a", "#d6303a", "#f2a93b", "#8d5be0", "#2fbfa8", "#ff8fb8"]


def hat(kind, color, glow=None):
    s = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    b = ""
    defs = grad("h", color)
    if glow:
        defs += f'<radialGradient id="aura"><stop offset="0" stop-color="{glow}" stop-opacity=".7"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>'
        b += '<circle cx="50" cy="52" r="48" fill="url(#aura)"/>'
    if kind == "swag":
        b += f'<path d="M18 62 C18 26 82 26 82 62 Z" fill="url(#h)" {s}/><path d="M60 60 Q92 60 96 70 Q70 74 50 66 Z" fill="{shade(color, -.3)}" {s}/>'
        b += '<circle cx="50" cy="30" r="5" fill="#fff" stroke="#1b1030" stroke-width="2.5"/>'
    elif kind == "ninja":
        b += f'<path d="M12 50 Q50 36 88 50 L88 64 Q50 52 12 64 Z" fill="url(#h)" {s}/><path d="M84 56 L98 72 M84 58 L94 80" stroke="{color}" stroke-width="6" stroke-linecap="round"/>'
        b += '<circle cx="50" cy="52" r="6" fill="#fff6e3" stroke="#1b1030" stroke-width="2.5"/>'
    elif kind == "mexican":
        b += f'<ellipse cx="50" cy="66" rx="46" ry="12" fill="url(#h)" {s}/><path d="M30 64 C30 24 70 24 70 64 Z" fill="url(#h)" {s}/>'
        b += f'<path d="M31 56 H69" stroke="#ffd36b" stroke-width="5"/><path d="M10 68 q6 4 12 0 q6 4 12 0 q6 4 12 0 q6 4 12 0 q6 4 12 0 q6 4 12 0 q6 4 12 0" stroke="#ffd36b" stroke-width="2.5" fill="none"/>'
    elif kind == "pumpkin":
        b += f'<ellipse cx="50" cy="56" rx="38" ry="28" fill="#ff8a3d" {s}/><path d="M36 32 Q30 56 36 82 M64 32 Q70 56 64 82 M50 28 V84" stroke="{INK}" stroke-width="2.5" fill="none" opacity=".5"/>'
        b += f'<path d="M48 28 Q46 14 56 10" stroke="#3f7a3c" stroke-width="6" fill="none" stroke-linecap="round"/><path d="M34 52 l6 -6 l6 6 Z M54 52 l6 -6 l6 6 Z M38 64 Q50 72 62 64" fill="{INK}"/>'
        b += f'<ellipse cx="50" cy="56" rx="38" ry="28" fill="{color}" opacity=".25"/>'
    elif kind == "wolf":
        b += f'<path d="M16 74 C10 40 30 20 50 20 C70 20 90 40 84 74 Z" fill="url(#h)" {s}/><path d="M26 38 L22 8 L42 26 Z M74 38 L78 8 L58 26 Z" fill="url(#h)" {s}/>'
        b += f'<path d="M30 40 L40 52 M70 40 L60 52" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M30 74 L36 62 L44 74 L50 62 L56 74 L64 62 L70 74" fill="#fff" {s}/>'
    else:
        b += f'<path d="M16 72 L20 28 L36 48 L50 18 L64 48 L80 28 L84 72 Z" fill="url(#h)" {s}/><rect x="16" y="64" width="68" height="12" rx="4" fill="{shade(color, -.25)}" {s}/>'
        b += '<circle cx="50" cy="58" r="6" fill="#ff4f8b" stroke="#1b1030" stroke-width="2.5"/><circle cx="30" cy="62" r="4" fill="#7fe0ff"/><circle cx="70" cy="62" r="4" fill="#7fe0ff"/>'
    return svg(100, 100, b, defs)


POD_COLORS = ["#9fd8ff", "#5ad08a", "#ff4f6b", "#ffd36b", "#c29bff", "#ff8a3d"]
POD_SHAPES = ["round", "drop", "heart", "star", "diamond", "sun"]


def pod(k):
    c = POD_COLORS[k]
    s = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    defs = grad("p", c)
    b = f'<path d="M22 10 Q50 46 78 10" fill="none" stroke="#c89b3c" stroke-width="4" stroke-dasharray="2 5" stroke-linecap="round"/>'
    b += f'<circle cx="50" cy="38" r="6" fill="#ffd36b" {s}/>'
    shape = POD_SHAPES[k]
    if shape == "round":
        b += f'<circle cx="50" cy="64" r="22" fill="url(#p)" {s}/>'
    elif shape == "drop":
        b += f'<path d="M50 40 Q76 72 50 90 Q24 72 50 40 Z" fill="url(#p)" {s}/>'
    elif shape == "heart":
        b += f'<path d="M50 90 L26 64 Q16 46 34 44 Q46 44 50 56 Q54 44 66 44 Q84 46 74 64 Z" fill="url(#p)" {s}/>'
    elif shape == "star":
        b += f'<path d="M50 42 L57 58 L75 60 L61 72 L66 90 L50 80 L34 90 L39 72 L25 60 L43 58 Z" fill="url(#p)" {s}/>'
    elif shape == "diamond":
        b += f'<path d="M50 40 L74 64 L50 92 L26 64 Z" fill="url(#p)" {s}/><path d="M26 64 H74 M50 40 V92" stroke="#fff" stroke-width="1.5" opacity=".6"/>'
    else:
        b += ''.join(f'<path d="M50 64 L{50 + 30 * math.cos(a * math.pi / 4):.1f} {64 + 30 * math.sin(a * math.pi / 4):.1f}" stroke="{c}" stroke-width="5" stroke-linecap="round"/>' for a in range(8))
        b += f'<circle cx="50" cy="64" r="16" fill="url(#p)" {s}/>'
    b += '<circle cx="43" cy="58" r="4" fill="#fff" opacity=".8"/>'
    return svg(100, 100, b, defs)


def bead(k):
    c = POD_COLORS[k]
    return svg(20, 20, f'<circle cx="10" cy="10" r="7" fill="{c}" stroke="{INK}" stroke-width="2.5"/><circle cx="8" cy="8" r="2" fill="#fff" opacity=".8"/>')


PETS = [("cat", "#ffb86b"), ("pup", "#c98a5a"), ("chick", "#ffe066"), ("frog", "#6ad06a"),
        ("fox", "#ff8a3d"), ("owl", "#a98bd6"), ("drake", "#5fd0ff"), ("phoenix", "#ff5a7a")]


def pet(k):
    kind, c = PETS[k]
    defs = grad("g", c)
    s = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
    b = ground(60, 110, 36)
    if kind in ("cat", "fox"):
        b += f'<path d="M30 50 L26 16 L50 36 Z M90 50 L94 16 L70 36 Z" fill="url(#g)" {s}/>'
    if kind == "pup":
        b += f'<path d="M28 40 Q10 50 20 76 Q30 70 34 56 Z M92 40 Q110 50 100 76 Q90 70 86 56 Z" fill="{shade(c, -.3)}" {s}/>'
    if kind == "drake":
        b += f'<path d="M30 44 L8 20 L20 58 Z M90 44 L112 20 L100 58 Z" fill="{shade(c, -.2)}" {s}/>'
    if kind == "phoenix":
        b += '<path d="M60 10 q10 14 4 26 q12 -6 14 -18 q10 20 -8 34 Z" fill="#ffd36b"/>'
        b += f'<path d="M22 70 Q0 50 6 30 Q24 46 34 56 Z M98 70 Q120 50 114 30 Q96 46 86 56 Z" fill="#ff8a3d" {s}/>'
    if kind == "owl":
        b += f'<path d="M30 40 L34 20 L46 34 Z M90 40 L86 20 L74 34 Z" fill="url(#g)" {s}/>'
    if kind == "fox":
        b += f'<path d="M90 96 Q120 90 112 60 Q104 80 84 84 Z" fill="url(#g)" {s}/><path d="M110 64 Q114 70 112 60" stroke="#fff" stroke-width="5"/>'
    b += f'<path d="M20 74 C20 40 100 40 100 74 C100 100 80 108 60 108 C40 108 20 100 20 74 Z" fill="url(#g)" {s}/>'
    if kind == "frog":
        b += eyes(42, 78, 46, 10, 1) 
    elif kind == "owl":
        b += eyes(46, 74, 68, 11, 1) + f'<path d="M56 78 L60 86 L64 78 Z" fill="#ffb13d" {s}/>'
    else:
        b += eyes(46, 74, 70, 8, 1)
    if kind == "chick":
        b += f'<path d="M54 80 L60 88 L66 80 Z" fill="#ff8a3d" {s}/>'
    elif kind == "frog":
        b += mouth(60, 78, 16, "smile")
    elif kind not in ("owl",):
        b += f'<ellipse cx="60" cy="82" rx="4" ry="3" fill="{INK}"/><path d="M52 88 Q60 94 68 88" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    b += '<circle cx="36" cy="86" r="5" fill="#ff9aa8" opacity=".55"/><circle cx="84" cy="86" r="5" fill="#ff9aa8" opacity=".55"/>'
    return svg(120, 120, b, defs)


def chest(kind):
    wood, band, gem = {"common": ("#b07a3c", "#8a9bb8", "#7fe0ff"), "elite": ("#6b3fc4", "#ffd36b", "#ff4f8b"),
                       "plain": ("#c98a4a", "#c9ced8", "#ffd36b")}[kind]
    s = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
    defs = grad("w", wood)
    b = ground(60, 108, 48)
    b += f'<path d="M14 50 Q14 22 60 22 Q106 22 106 50 Z" fill="url(#w)" {s}/>'
    b += f'<rect x="14" y="50" width="92" height="52" rx="6" fill="url(#w)" {s}/>'
    b += f'<path d="M32 24 V102 M88 24 V102" stroke="{band}" stroke-width="9"/><path d="M32 24 V102 M88 24 V102" stroke="{INK}" stroke-width="2" opacity=".5"/>'
    b += f'<path d="M14 50 H106" stroke="{INK}" stroke-width="4"/>'
    b += f'<rect x="50" y="44" width="20" height="22" rx="4" fill="{band}" {s}/><circle cx="60" cy="55" r="5" fill="{gem}" stroke="{INK}" stroke-width="2"/>'
    if kind == "elite":
        b += '<path d="M24 14 l3 6 l6 1 l-5 4 l1 6 l-5 -3 l-5 3 l1 -6 l-5 -4 l6 -1 Z M98 10 l2 4 l4 1 l-3 3 l1 4 l-4 -2 l-4 2 l1 -4 l-3 -3 l4 -1 Z" fill="#ffd36b"/>'
    return svg(120, 120, b, defs)


def egg(kind):
    base, spot = ("#f6e7c8", "#7fc46a") if kind == "common" else ("#8d5be0", "#ffd36b")
    defs = grad("e", base)
    b = ground(50, 112, 30)
    b += f'<path d="M50 10 C80 10 90 60 88 78 C86 100 70 110 50 110 C30 110 14 100 12 78 C10 60 20 10 50 10 Z" fill="url(#e)" stroke="{INK}" stroke-width="4"/>'
    for x, y, r in ((36, 44, 7), (62, 34, 5), (64, 70, 9), (34, 82, 5), (50, 58, 4)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{spot}" opacity=".9"/>'
    if kind == "rare":
        b += '<path d="M16 66 Q50 80 84 66" stroke="#ffd36b" stroke-width="4" fill="none"/>'
    b += '<path d="M30 30 q6 -10 14 -12" stroke="#fff" stroke-width="5" fill="none" opacity=".7" stroke-linecap="round"/>'
    return svg(100, 120, b, defs)


def circle_icon(bg, glyph, size=64):
    """A round badge with a glyph drawn in a 64-unit box."""
    defs = grad("bg", bg)
    return svg(size, size, f'<circle cx="32" cy="32" r="28" fill="url(#bg)" stroke="{INK}" stroke-width="3.5"/>{glyph}', defs)


G = {  # glyphs on a 64 box, ink and light lines
    "sword": f'<path d="M40 14 L48 14 L48 22 L26 44 L20 38 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M16 34 L30 48" stroke="#c89b3c" stroke-width="5" stroke-linecap="round"/><path d="M20 44 L14 50" stroke="#7a4a24" stroke-width="5" stroke-linecap="round"/>',
    "book": f'<rect x="16" y="14" width="32" height="38" rx="3" fill="#6b3fc4" stroke="{INK}" stroke-width="2.5"/><rect x="20" y="18" width="24" height="30" rx="2" fill="#9b7cf0"/><path d="M32 24 l3 6 l6 1 l-5 4 l2 6 l-6 -3 l-6 3 l2 -6 l-5 -4 l6 -1 Z" fill="#ffd36b"/>',
    "candle": f'<rect x="26" y="28" width="12" height="24" rx="2" fill="#fff6e3" stroke="{INK}" stroke-width="2.5"/><path d="M32 10 q8 10 0 16 q-8 -6 0 -16 Z" fill="#ffb13d" stroke="{INK}" stroke-width="2"/><path d="M18 52 H46" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
    "helmet": f'<path d="M14 40 C14 14 50 14 50 40 L46 48 L18 48 Z" fill="#c9ced8" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M32 16 V48 M20 34 H44" stroke="{INK}" stroke-width="2.5"/><path d="M32 10 q10 -2 12 6" stroke="#ff4f6b" stroke-width="5" fill="none" stroke-linecap="round"/>',
    "face": f'<circle cx="32" cy="30" r="14" fill="#ffd9b8" stroke="{INK}" stroke-width="2.5"/><path d="M18 28 C18 12 46 12 46 28 C40 20 26 20 18 28 Z" fill="#f2c46b" stroke="{INK}" stroke-width="2.5"/><path d="M14 54 Q32 38 50 54" fill="#2f9e6b" stroke="{INK}" stroke-width="2.5"/><circle cx="27" cy="31" r="2" fill="{INK}"/><circle cx="37" cy="31" r="2" fill="{INK}"/>',
    "scroll": f'<rect x="16" y="14" width="32" height="36" rx="3" fill="#f6e7c8" stroke="{INK}" stroke-width="2.5"/><path d="M22 24 H42 M22 32 H42 M22 40 H34" stroke="#9c7a4a" stroke-width="3" stroke-linecap="round"/>',
    "check": f'<path d="M40 38 L46 46 L56 32" stroke="#5ad08a" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    "chest": f'<path d="M14 30 Q14 18 32 18 Q50 18 50 30 Z" fill="#b07a3c" stroke="{INK}" stroke-width="2.5"/><rect x="14" y="30" width="36" height="20" rx="3" fill="#b07a3c" stroke="{INK}" stroke-width="2.5"/><rect x="28" y="26" width="8" height="10" rx="2" fill="#ffd36b" stroke="{INK}" stroke-width="2"/>',
    "paw": ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.2:.1f}" fill="#fff6e3" stroke="{INK}" stroke-width="2"/>' for x, y, r in ((22, 26, 5), (32, 20, 5), (42, 26, 5))) + f'<path d="M20 44 C20 30 44 30 44 44 C44 52 20 52 20 44 Z" fill="#fff6e3" stroke="{INK}" stroke-width="2.5"/>',
    "anvil": f'<path d="M12 24 H50 Q50 34 40 34 L40 42 L48 50 H16 L24 42 L24 34 Q12 34 12 24 Z" fill="#8a94a8" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M28 14 l4 6 M38 12 l-2 7 M20 16 l6 5" stroke="#ffd36b" stroke-width="3" stroke-linecap="round"/>',
    "trophy": f'<path d="M20 14 H44 V26 Q44 40 32 40 Q20 40 20 26 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2.5"/><path d="M20 18 H12 Q12 30 22 30 M44 18 H52 Q52 30 42 30" fill="none" stroke="{INK}" stroke-width="2.5"/><path d="M28 40 V46 H24 V52 H40 V46 H36 V40" fill="#c89b3c" stroke="{INK}" stroke-width="2.5"/>',
    "ladder": f'<path d="M14 50 H26 V38 H38 V26 H50 V50 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M32 10 l3 6 l6 1 l-5 4 l1 6 l-5 -3 l-5 3 l1 -6 l-5 -4 l6 -1 Z" fill="#fff6e3" stroke="{INK}" stroke-width="1.5"/>',
    "gear": f'<circle cx="32" cy="32" r="10" fill="none" stroke="#fff6e3" stroke-width="8"/>' + ''.join(f'<rect x="29" y="10" width="6" height="9" rx="1.5" fill="#fff6e3" transform="rotate({a} 32 32)"/>' for a in range(0, 360, 45)),
    "cloak": f'<path d="M22 14 H42 L50 52 H14 Z" fill="#e04f8b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M26 14 Q32 24 38 14" fill="#ffd36b" stroke="{INK}" stroke-width="2"/><circle cx="32" cy="22" r="3" fill="#ffd36b"/>',
    "map": f'<path d="M12 18 L24 14 L40 18 L52 14 V46 L40 50 L24 46 L12 50 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M24 14 V46 M40 18 V50" stroke="#c9a86a" stroke-width="2"/><path d="M18 38 Q28 28 34 34 T46 24" stroke="#d6303a" stroke-width="2.5" stroke-dasharray="3 3" fill="none"/><path d="M44 20 l4 4 M48 20 l-4 4" stroke="#d6303a" stroke-width="2.5"/>',
    "ticket": f'<path d="M12 20 H52 V28 Q46 32 52 36 V44 H12 V36 Q18 32 12 28 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M26 20 V44" stroke="{INK}" stroke-width="2" stroke-dasharray="3 3"/><path d="M34 28 H46 M34 36 H42" stroke="#9c5b14" stroke-width="3" stroke-linecap="round"/>',
    "dice": f'<rect x="14" y="14" width="36" height="36" rx="7" fill="#fff6e3" stroke="{INK}" stroke-width="2.5"/>' + ''.join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#d6303a"/>' for x, y in ((24, 24), (40, 24), (32, 32), (24, 40), (40, 40))),
    "hat": f'<path d="M12 46 Q32 52 52 46 L40 12 Q34 6 30 14 Z" fill="#6b3fc4" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/><path d="M8 46 Q32 58 56 46" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/><circle cx="32" cy="30" r="3" fill="#ffd36b"/>',
    "flag": f'<path d="M18 10 V54" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M20 12 H48 L42 22 L48 32 H20 Z" fill="#ff4f6b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
    "skull": f'<path d="M16 30 C16 12 48 12 48 30 C48 38 42 40 42 46 H22 C22 40 16 38 16 30 Z" fill="#fff6e3" stroke="{INK}" stroke-width="2.5"/><circle cx="26" cy="30" r="5" fill="{INK}"/><circle cx="38" cy="30" r="5" fill="{INK}"/><path d="M26 46 V52 M32 46 V52 M38 46 V52" stroke="{INK}" stroke-width="2.5"/>',
    "map-pin": f'<path d="M32 52 Q14 32 18 22 Q24 10 32 10 Q40 10 46 22 Q50 32 32 52 Z" fill="#ff4f6b" stroke="{INK}" stroke-width="2.5"/><circle cx="32" cy="24" r="6" fill="#fff"/>',
    "bolt": f'<path d="M36 8 L18 36 H30 L26 56 L46 26 H34 Z" fill="#7fe0ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
    "coin": f'<circle cx="32" cy="32" r="14" fill="#ffd36b" stroke="{INK}" stroke-width="2.5"/><path d="M26 24 L32 40 L38 24" fill="none" stroke="#7a4308" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>',
    "magnifier": f'<circle cx="28" cy="28" r="12" fill="#bfe9ff" stroke="{INK}" stroke-width="3"/><path d="M37 37 L50 50" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>',
    "fists": ''.join(f'<path d="M{x} 44 l14 -26" stroke="#fff6e3" stroke-width="5" stroke-linecap="round"/>' for x in (14, 26, 38)) + ''.join(f'<path d="M{x + 12} 20 l4 -6" stroke="#ffd36b" stroke-width="4" stroke-linecap="round"/>' for x in (14, 26, 38)),
    "star-burst": f'<path d="M32 8 L38 24 L54 24 L41 34 L46 50 L32 40 L18 50 L23 34 L10 24 L26 24 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
    "flame": f'<path d="M32 54 C16 54 14 40 20 30 C22 38 28 38 26 28 C26 18 34 12 36 8 C38 20 50 24 48 40 C46 50 40 54 32 54 Z" fill="#ff8a3d" stroke="{INK}" stroke-width="2.5"/><path d="M32 52 C26 52 24 44 30 38 C30 44 36 44 36 38 C40 44 40 52 32 52 Z" fill="#ffd36b"/>',
    "thorns": f'<path d="M18 50 Q32 30 46 14" stroke="#3f8a4a" stroke-width="5" fill="none" stroke-linecap="round"/><path d="M24 40 l-8 -4 M30 32 l8 2 M36 24 l-8 -4 M42 18 l8 2" stroke="#3f8a4a" stroke-width="3.5" stroke-linecap="round"/><circle cx="46" cy="14" r="5" fill="#ff8fb8" stroke="{INK}" stroke-width="2"/>',
    "storm": f'<path d="M16 30 Q16 18 28 20 Q32 10 42 14 Q52 16 50 26 Q56 32 48 36 H20 Q12 36 16 30 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="2.5"/><path d="M30 38 L24 50 H32 L28 58 L40 44 H32 L36 38 Z" fill="#ffd36b" stroke="{INK}" stroke-width="2"/>',
}


def tab_icons():
    for name, bg, g in [("shop", "#c2561f", "sword"), ("spell", "#5b4aa8", "book"), ("sum", "#b05bd6", "candle"),
                        ("boss", "#a3174f", "skull"), ("profile", "#2f9e6b", "face"), ("quests", "#9c7a4a", "scroll"),
                        ("heroes", "#2d69b8", "helmet"), ("story", "#7a5a2a", "map"), ("chests", "#8a5a2c", "chest"),
                        ("pets", "#e0883a", "paw"), ("forge", "#4a5468", "anvil"), ("achievements", "#c89b3c", "trophy"),
                        ("levels", "#3f7a3c", "ladder"), ("settings", "#4a4a6a", "gear"), ("skins", "#a3174f", "cloak"),
                        ("expeditions", "#3f7a6a", "map-pin"), ("promo", "#b0642a", "ticket"), ("casino", "#1f6a4a", "dice"),
                        ("equip", "#5a3796", "hat"), ("chapters", "#2f5a8a", "flag"), ("secret", "#2a2240", "hat")]:
        save(f"tab-{name}", circle_icon(bg, G[g]))


def more_icons():
    gem = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffd6ec"/>'
           '<stop offset=".5" stop-color="#ff5fa8"/><stop offset="1" stop-color="#b2206a"/></linearGradient>')
    save("icon-gem", svg(48, 48, f'<path d="M12 8 H36 L44 18 L24 44 L4 18 Z" fill="url(#g)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                 '<path d="M4 18 H44 M16 8 L24 44 L32 8" fill="none" stroke="#fff" stroke-width="1.5" opacity=".7"/>', gem))
    blue = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#dfe4ff"/>'
            '<stop offset=".5" stop-color="#5b6bff"/><stop offset="1" stop-color="#2a2a9a"/></linearGradient>')
    save("icon-blue-crystal", svg(48, 48, f'<path d="M24 3 L36 14 L32 44 H16 L12 14 Z" fill="url(#g)" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                          '<path d="M12 14 H36 M24 3 V44" stroke="#fff" stroke-width="1.5" opacity=".6"/>', blue))
    save("icon-pearl", svg(48, 48, f'<circle cx="24" cy="26" r="16" fill="#f4f1ff" stroke="{INK}" stroke-width="3"/><circle cx="18" cy="20" r="5" fill="#fff"/><circle cx="28" cy="30" r="8" fill="#dcd4f8" opacity=".6"/>'))
    save("icon-soul", svg(48, 48, f'<path d="M24 44 C8 44 8 26 16 18 C18 26 22 26 22 20 C22 10 30 6 32 4 C32 14 42 18 40 32 C38 40 32 44 24 44 Z" fill="#9fe8ff" stroke="{INK}" stroke-width="3"/>'
                                  f'<circle cx="20" cy="32" r="2.5" fill="{INK}"/><circle cx="28" cy="32" r="2.5" fill="{INK}"/>'))
    save("icon-token", svg(48, 48, f'<circle cx="24" cy="24" r="20" fill="#c9ced8" stroke="{INK}" stroke-width="3"/><circle cx="24" cy="24" r="14" fill="none" stroke="#8a94a8" stroke-width="2"/>'
                                   f'<path d="M15 22 C15 12 33 12 33 22 C33 27 30 28 30 31 H18 C18 28 15 27 15 22 Z" fill="#fff6e3" stroke="{INK}" stroke-width="2"/><circle cx="20" cy="22" r="2.8" fill="{INK}"/><circle cx="28" cy="22" r="2.8" fill="{INK}"/>'))
    save("energy-part", svg(48, 48, f'<path d="M28 3 L8 28 H22 L18 45 L40 18 H26 Z" fill="#7fe0ff" stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-dasharray="60 6"/>'
                                    '<circle cx="38" cy="38" r="7" fill="#ffd36b" stroke="#1b1030" stroke-width="2.5"/><path d="M35 38 H41 M38 35 V41" stroke="#1b1030" stroke-width="2.5"/>'))
    save("letter", svg(64, 48, f'<rect x="4" y="6" width="56" height="38" rx="5" fill="#fff6e3" stroke="{INK}" stroke-width="3"/><path d="M4 10 L32 30 L60 10" fill="none" stroke="{INK}" stroke-width="3"/>'
                               '<circle cx="32" cy="30" r="7" fill="#d6303a" stroke="#1b1030" stroke-width="2.5"/>'))
    save("questboard", svg(64, 64, f'<path d="M14 58 V20 M50 58 V20" stroke="#7a4a24" stroke-width="6" stroke-linecap="round"/><rect x="8" y="10" width="48" height="34" rx="4" fill="#c98a4a" stroke="{INK}" stroke-width="3"/>'
                                   f'<rect x="14" y="16" width="16" height="20" fill="#fff6e3" stroke="{INK}" stroke-width="2" transform="rotate(-5 22 26)"/><rect x="34" y="16" width="16" height="16" fill="#fff6e3" stroke="{INK}" stroke-width="2" transform="rotate(6 42 24)"/>'
                                   '<path d="M40 20 l2 4 M44 22 l-4 6" stroke="#d6303a" stroke-width="2.5"/>'))
    save("tick", svg(48, 48, f'<circle cx="24" cy="24" r="18" fill="#5ad08a" stroke="{INK}" stroke-width="3"/><path d="M15 25 L21 31 L33 18" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("mark-selected", svg(48, 48, f'<circle cx="24" cy="24" r="18" fill="#ffd36b" stroke="{INK}" stroke-width="3"/><path d="M15 25 L21 31 L33 18" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("mark-owned", svg(48, 48, f'<circle cx="24" cy="24" r="18" fill="#3a2d6e" stroke="#c3b8e8" stroke-width="3"/><path d="M15 25 L21 31 L33 18" stroke="#c3b8e8" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("mark-bought", svg(48, 48, f'<rect x="6" y="10" width="36" height="28" rx="8" fill="#5ad08a" stroke="{INK}" stroke-width="3"/><path d="M15 24 L21 30 L33 18" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    save("badge", svg(32, 32, f'<circle cx="16" cy="16" r="12" fill="#ff4f6b" stroke="{INK}" stroke-width="3"/><path d="M16 9 V18" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="16" cy="23" r="2.2" fill="#fff"/>'))
    star = "M24 3 L30 17 L45 18 L33 28 L37 43 L24 35 L11 43 L15 28 L3 18 L18 17 Z"
    save("achievement-open", svg(48, 48, f'<path d="{star}" fill="#2e2358" stroke="#c3b8e8" stroke-width="3" stroke-linejoin="round"/>'))
    save("achievement-done", svg(48, 48, f'<path d="{star}" fill="#ffd36b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'))
    save("achievement-glow", svg(96, 96, '<circle cx="48" cy="48" r="44" fill="#ffd36b" opacity=".35"/>' + f'<path d="{star}" transform="translate(24 24)" fill="#ffd36b" stroke="{INK}" stroke-width="3"/>'))
    save("quest-done", circle_icon("#5ad08a", G["scroll"] + G["check"]))
    wheel = ''.join(f'<path d="M50 50 L{50 + 40 * math.cos(k * math.pi / 4):.1f} {50 + 40 * math.sin(k * math.pi / 4):.1f} A40 40 0 0 1 {50 + 40 * math.cos((k + 1) * math.pi / 4):.1f} {50 + 40 * math.sin((k + 1) * math.pi / 4):.1f} Z" fill="{["#d6303a", "#ffd36b"][k % 2]}"/>' for k in range(8))
    save("roulette", svg(100, 100, wheel + f'<circle cx="50" cy="50" r="40" fill="none" stroke="{INK}" stroke-width="4"/><circle cx="50" cy="50" r="8" fill="#fff6e3" stroke="{INK}" stroke-width="3"/><path d="M50 2 L44 14 H56 Z" fill="#fff" stroke="{INK}" stroke-width="2.5"/>'))
    burst = " ".join(f"{50 + (44 if k % 2 == 0 else 22) * math.cos(k * math.pi / 8):.1f},{50 + (44 if k % 2 == 0 else 22) * math.sin(k * math.pi / 8):.1f}" for k in range(16))
    save("casino-win", svg(100, 100, f'<polygon points="{burst}" fill="#ffd36b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>' + G["coin"].replace('cx="32" cy="32"', 'cx="50" cy="50"').replace("M26 24 L32 40 L38 24", "M44 42 L50 58 L56 42")))
    save("casino-lose", svg(100, 100, f'<circle cx="50" cy="50" r="36" fill="#4a4a6a" stroke="{INK}" stroke-width="4"/><path d="M34 34 L66 66 M66 34 L34 66" stroke="#ff8f9a" stroke-width="9" stroke-linecap="round"/>'))
    save("chest-burst", svg(200, 200, f'<polygon points="{" ".join(f"{100 + (96 if k % 2 == 0 else 40) * math.cos(k * math.pi / 10):.1f},{100 + (96 if k % 2 == 0 else 40) * math.sin(k * math.pi / 10):.1f}" for k in range(20))}" fill="#fff6c8" opacity=".85"/>'))
    save("rare-drop", svg(100, 100, f'<polygon points="{burst}" fill="#c29bff" opacity=".6"/><path d="M50 18 L72 42 L50 84 L28 42 Z" fill="#8d5be0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="M28 42 H72 M50 18 V84" stroke="#fff" stroke-width="2" opacity=".6"/>'))
    save("skill-vardun", circle_icon("#6b6f80", G["helmet"]))
    for k, (bg, g) in enumerate([("#c2361f", "fists"), ("#e0483a", "flame"), ("#3f8a4a", "thorns"), ("#2d69b8", "storm")], 1):
        save(f"ability{k}", circle_icon(bg, G[g]))
    save("spell1", circle_icon("#ff4f6b", G["star-burst"]))
    save("spell2", circle_icon("#c89b3c", G["coin"]))
    for name, bg, g in [("superstrike", "#ff4f6b", "star-burst"), ("money", "#c89b3c", "coin"), ("find", "#2fbfa8", "magnifier"), ("series", "#8d5be0", "fists")]:
        save(f"ability-{name}", circle_icon(bg, G[g]))
    for k, c in enumerate(["#5fd0ff", "#5ad08a", "#ffb13d", "#c29bff"], 1):
        save(f"prayer{k}", circle_icon(c, G["candle"]))
        glow = (f'<radialGradient id="r"><stop offset="0" stop-color="{c}" stop-opacity=".9"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
        rays = "".join(f'<path d="M100 100 L{100 + 96 * math.cos(a * math.pi / 6):.1f} {100 + 96 * math.sin(a * math.pi / 6):.1f}" stroke="{c}" stroke-width="10" opacity=".4"/>' for a in range(12))
        save(f"splash{k}", svg(200, 200, rays + '<circle cx="100" cy="100" r="80" fill="url(#r)"/>', glow))
    save("prayer-glow", svg(200, 200, '<circle cx="100" cy="100" r="90" fill="url(#r)"/>', '<radialGradient id="r"><stop offset="0" stop-color="#fff6c8" stop-opacity=".9"/><stop offset="1" stop-color="#ffd36b" stop-opacity="0"/></radialGradient>'))
    for name, c in [("boss-glow-1", "#9cff5a"), ("boss-glow-2", "#ff4f8b"), ("hat-glow", "#ffd36b"), ("premium-glow", "#c29bff")]:
        save(name, svg(200, 200, '<circle cx="100" cy="100" r="90" fill="url(#r)"/>', f'<radialGradient id="r"><stop offset="0" stop-color="{c}" stop-opacity=".55"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>'))
    save("torvash-fire", svg(200, 200, '<path d="M40 190 q-20 -70 24 -110 q-4 36 16 48 q-8 -50 36 -90 q8 60 36 72 q12 -30 4 -50 q48 50 14 130 Z" fill="#ff6a3a" opacity=".6"/>'))
    save("hero-attack", svg(200, 200, '<path d="M20 170 Q100 120 186 30 Q120 130 34 180 Z" fill="#fff" stroke="#ffd36b" stroke-width="5" stroke-linejoin="round" opacity=".9"/>'))
    save("find-prawa", svg(96, 96, f'<path d="M18 20 H70 Q80 20 80 30 V78 H28 Q18 78 18 68 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="M28 36 H68 M28 48 H68 M28 60 H54" stroke="#9c7a4a" stroke-width="4" stroke-linecap="round"/>'
                                 f'<circle cx="68" cy="70" r="12" fill="#d6303a" stroke="{INK}" stroke-width="3"/>'))
    save("forge-horns", svg(120, 80, f'<path d="M10 30 H110 Q110 48 90 48 L84 60 L96 74 H24 L36 60 L30 48 Q10 48 10 30 Z" fill="#8a94a8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                                     f'<path d="M30 30 Q18 10 30 2 Q34 18 44 28 Z M90 30 Q102 10 90 2 Q86 18 76 28 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                                     '<path d="M52 20 l4 -10 M62 22 l2 -12 M72 20 l-2 -10" stroke="#ffb13d" stroke-width="4" stroke-linecap="round"/>'))
    save("clover", svg(64, 64, ''.join(f'<circle cx="{x}" cy="{y}" r="11" fill="#5ad08a" stroke="{INK}" stroke-width="3"/>' for x, y in ((22, 22), (42, 22), (22, 40), (42, 40)))
                              + f'<path d="M32 34 Q36 50 46 58" stroke="#3f7a3c" stroke-width="5" fill="none" stroke-linecap="round"/><circle cx="32" cy="31" r="5" fill="#ffd36b" stroke="{INK}" stroke-width="2"/>'))
    save("potion-brew", svg(100, 100, ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ff8fb8" stroke="{INK}" stroke-width="2" opacity=".85"/>' for x, y, r in ((40, 70, 8), (60, 50, 6), (46, 30, 5), (64, 18, 3)))))
    save("crown", svg(100, 100, f'<path d="M12 76 L16 26 L34 50 L50 16 L66 50 L84 26 L88 76 Z" fill="#ffd36b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                               f'<rect x="12" y="70" width="76" height="14" rx="4" fill="#c89b3c" stroke="{INK}" stroke-width="4"/>'
                               '<circle cx="50" cy="62" r="7" fill="#ff4f8b" stroke="#1b1030" stroke-width="3"/><circle cx="28" cy="66" r="5" fill="#7fe0ff" stroke="#1b1030" stroke-width="2"/><circle cx="72" cy="66" r="5" fill="#5ad08a" stroke="#1b1030" stroke-width="2"/>'))
    ground_strip = ('<linearGradient id="gnd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4f8a3c" stop-opacity="0"/><stop offset=".4" stop-color="#3f7a3c" stop-opacity=".6"/><stop offset="1" stop-color="#1c3a2a" stop-opacity=".9"/></linearGradient>')
    save("battlefield", svg(360, 160, '<rect width="360" height="160" fill="url(#gnd)"/>' + ''.join(f'<path d="M{x} 120 l4 -12 l4 12" stroke="#7fc46a" stroke-width="3" fill="none"/>' for x in range(8, 360, 38)), ground_strip))
    # offers: bundles on a ribbon card
    kinds = ["coin", "bolt", "chest", "flame", "skull", "thorns", "coin", "bolt", "chest", "paw", "star-burst", "trophy"]
    cols = ["#c89b3c", "#2d69b8", "#8a5a2c", "#ff4f6b", "#6b6f80", "#3f8a4a", "#7fe0ff", "#5b6bd6", "#6b3fc4", "#e0883a", "#ff5fa8", "#ffd36b"]
    for k in range(12):
        name = f"offer-{k + 1}" if k < 11 else "offer-main"
        save(name, circle_icon(cols[k], G[kinds[k]]))
    save("find-tavik", tavik())


def skin_locked(n):
    inner = person(*[SKINS[n][0]], outfit=SKINS[n][1], hair=SKINS[n][2])
    inner = inner[inner.index("<defs>"):inner.rindex("</svg>")]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
            f'<g opacity=".35" style="filter:grayscale(1)">{inner}</g>'
            f'<g transform="translate(64 70) scale(1.5)"><path d="M15 22 V15 a9 9 0 0 1 18 0 V22" fill="none" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="10" y="21" width="28" height="22" rx="5" fill="#ffd36b" stroke="{INK}" stroke-width="3"/><circle cx="24" cy="31" r="3.5" fill="{INK}"/></g></svg>\n')


def boss_icons():
    """The menu's badges of the boss screens and the boosts, and the dragon's fire eye."""
    dragon = (f'<path d="M14 40 C12 24 22 14 34 14 C46 14 54 24 52 38 L46 48 H20 Z" fill="#d6303a" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M20 20 L14 6 L28 16 Z M44 20 L50 6 L36 16 Z" fill="#f6e7c8" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
              f'<path d="M22 28 L30 31 M42 28 L34 31" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
              f'<circle cx="26" cy="32" r="3" fill="#ffd36b" stroke="{INK}" stroke-width="1.5"/><circle cx="38" cy="32" r="3" fill="#ffd36b" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="M24 42 l3 5 l3 -5 M34 42 l3 5 l3 -5" fill="#fff" stroke="{INK}" stroke-width="1.5"/>')
    swords = (f'<path d="M14 14 L20 14 L44 40 L40 44 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M50 14 L44 14 L20 40 L24 44 Z" fill="#dfe8ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M36 42 L46 32 M28 42 L18 32" stroke="#c89b3c" stroke-width="5" stroke-linecap="round"/>'
              f'<path d="M44 46 L50 52 M20 46 L14 52" stroke="#7a4a24" stroke-width="5" stroke-linecap="round"/>')
    save("tab-dragon", circle_icon("#5a1a3a", dragon))
    save("tab-arena", circle_icon("#b0642a", swords))
    save("tab-boosts", circle_icon("#2d69b8", G["bolt"]))
    glow = ('<radialGradient id="f"><stop offset="0" stop-color="#ffd36b"/><stop offset=".55" stop-color="#ff6a3a" stop-opacity=".8"/>'
            '<stop offset="1" stop-color="#ff3a3a" stop-opacity="0"/></radialGradient>')
    save("fire-eye", svg(100, 100,
                         '<circle cx="50" cy="50" r="48" fill="url(#f)"/>'
                         f'<path d="M10 50 Q50 14 90 50 Q50 86 10 50 Z" fill="#ffe9a8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                         f'<ellipse cx="50" cy="50" rx="8" ry="20" fill="{INK}"/><ellipse cx="47" cy="42" rx="2.5" ry="5" fill="#fff"/>', glow))


def ad_break():
    """The advertisement break: a poster of a shining potion with its price tag, and the video
    badge of the offers (a screen with a play mark)."""
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5b3fc4"/><stop offset="1" stop-color="#d6306b"/></linearGradient>'
            + grad("p", "#ff4f6b") + grad("t", "#ffd36b"))
    rays = "".join(f'<path d="M160 90 L{160 + 200 * math.cos(a * math.pi / 8):.1f} {90 + 200 * math.sin(a * math.pi / 8):.1f}" stroke="#fff" stroke-width="14" opacity=".10"/>' for a in range(16))
    b = '<rect width="320" height="180" fill="url(#sky)"/>' + rays
    b += '<ellipse cx="160" cy="162" rx="70" ry="10" fill="#000" opacity=".25"/>'
    b += (f'<path d="M146 30 H174 V60 L204 108 C216 132 196 158 160 158 C124 158 104 132 116 108 L146 60 Z" fill="url(#p)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<rect x="140" y="20" width="40" height="14" rx="4" fill="#c98a4a" stroke="{INK}" stroke-width="4"/>'
          '<path d="M128 112 Q160 98 192 112" stroke="#fff" stroke-width="5" fill="none" opacity=".55" stroke-linecap="round"/>'
          '<circle cx="140" cy="128" r="6" fill="#fff" opacity=".7"/><circle cx="176" cy="136" r="4" fill="#fff" opacity=".6"/>')
    for x, y, r in ((70, 50, 10), (250, 40, 8), (260, 130, 12), (60, 140, 7)):
        b += f'<path d="M{x} {y - r * 2} L{x + r * .5} {y - r * .5} L{x + r * 2} {y} L{x + r * .5} {y + r * .5} L{x} {y + r * 2} L{x - r * .5} {y + r * .5} L{x - r * 2} {y} L{x - r * .5} {y - r * .5} Z" fill="#fff6c8"/>'
    b += (f'<g transform="rotate(-12 250 92)"><rect x="214" y="74" width="74" height="36" rx="8" fill="url(#t)" stroke="{INK}" stroke-width="4"/>'
          f'<circle cx="226" cy="92" r="5" fill="{INK}"/><path d="M240 84 H276 M240 100 H266" stroke="#9c5b14" stroke-width="5" stroke-linecap="round"/></g>')
    save("ad-break", svg(320, 180, b, defs))
    tv = grad("s", "#2d69b8")
    save("video", svg(64, 64, f'<rect x="6" y="12" width="52" height="38" rx="8" fill="url(#s)" stroke="{INK}" stroke-width="3.5"/>'
                              f'<path d="M26 22 L42 31 L26 40 Z" fill="#fff6e3" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                              f'<path d="M22 56 H42" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', tv))


def all_items():
    for name in HEROES:
        save(f"hero-{name}", person(name))
    for n, (hero, outfit, hair, glow) in SKINS.items():
        save(f"skin-{n}", person(hero, outfit, hair, glow))
    save("skin4-locked", skin_locked(4))
    for kind in ("boss-1", "boss-2", "dragon", "world-dragon", "arena"):
        save(kind, boss(kind))
    boss_icons()
    ad_break()
    for k, kind in enumerate(HAT_KINDS):
        save(f"hat{k + 1}", hat(kind, TIER[k]))
        variants = 7 if kind in ("mexican", "wolf", "crown") else 6
        for v in range(variants):
            save(f"{kind}hat-{v + 1}", hat(kind, TIER[v % len(TIER)]))
    for v in range(7):
        save(f"unusual-hat{v + 1}", hat(HAT_KINDS[v % 6], TIER[(v + 3) % 7], glow=["#ffd36b", "#7fe0ff", "#ff8fb8", "#9cff5a", "#c29bff", "#ff8a3d", "#ffffff"][v]))
    for k in range(6):
        save(f"pod{k + 1}", pod(k))
        save(f"pod-bead-{k + 1}", bead(k))
    for k in range(8):
        save(f"pet{k + 1}", pet(k))
    save("chest", chest("plain"))
    save("chest-common", chest("common"))
    save("chest-elite", chest("elite"))
    save("egg-common", egg("common"))
    save("egg-rare", egg("rare"))
    tab_icons()
    more_icons()


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 11):
        save(f"enemy-{n}", enemy(n))
    save("enemy-slime", enemy(1))
    for i in range(5):
        save(f"miniboss-{i + 1}", miniboss(i))
    save("skin-1", nerith())
    save("hero-nerith", nerith())
    save("guide-tavik", tavik())
    for i in range(5):
        save(f"chapter-{i + 1}", chapter(i))
    icons()
    effects()
    for i, (kind, color) in enumerate(WEAPONS):
        save(f"weapon{i + 1}", svg(64, 64, weapon(kind, color)))
    # the goodbye picture reuses the guide
    save("goodbye", tavik())
    all_items()


if __name__ == "__main__":
    main()
