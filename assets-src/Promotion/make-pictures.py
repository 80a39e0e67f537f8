# Draws the exit promotion pictures of the store demo (assets/Promotion/): an
# abacus and three shapes, with the lower part left plain for the buttons.
# Run: python3 assets-src/Promotion/make-pictures.py assets/Promotion
import zlib, struct, math, sys
W, H = 640, 480
def png(path, px):
    raw = b''.join(b'\x00' + bytes(px[y*W*3:(y+1)*W*3]) for y in range(H))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
def canvas(top, bottom):
    px = bytearray(W*H*3)
    for y in range(H):
        t = y / (H-1)
        c = [int(top[i]*(1-t) + bottom[i]*t) for i in range(3)]
        px[y*W*3:(y+1)*W*3] = bytes(c) * W
    return px
def put(px, x, y, c):
    if 0 <= x < W and 0 <= y < H: px[(y*W+x)*3:(y*W+x)*3+3] = bytes(c)
def disc(px, cx, cy, r, c):
    for y in range(int(cy-r), int(cy+r)+1):
        for x in range(int(cx-r), int(cx+r)+1):
            if (x-cx)**2 + (y-cy)**2 <= r*r: put(px, x, y, c)
def rect(px, x0, y0, x1, y1, c):
    for y in range(int(y0), int(y1)):
        for x in range(int(x0), int(x1)): put(px, x, y, c)
def tri(px, ax, ay, bx, by, cx, cy, c):
    for y in range(int(min(ay,by,cy)), int(max(ay,by,cy))+1):
        for x in range(int(min(ax,bx,cx)), int(max(ax,bx,cx))+1):
            d1 = (x-bx)*(ay-by)-(ax-bx)*(y-by); d2 = (x-cx)*(by-cy)-(bx-cx)*(y-cy); d3 = (x-ax)*(cy-ay)-(cx-ax)*(y-ay)
            if (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0): put(px, x, y, c)
beads = [(229,72,77),(247,165,49),(47,111,214),(90,180,90)]
px = canvas((208,236,255),(255,246,216))
rect(px, 90, 50, 110, 360, (160,110,60)); rect(px, 530, 50, 550, 360, (160,110,60))
for row in range(4):
    y = 90 + row*80
    rect(px, 100, y-4, 540, y+4, (120,80,40))
    for i in range(3 + row):
        disc(px, 140 + i*44, y, 20, beads[row])
png(sys.argv[1] + '/abacus.png', px)
px = canvas((255,246,216),(208,236,255))
disc(px, 170, 200, 90, (229,72,77))
rect(px, 270, 120, 430, 280, (47,111,214))
tri(px, 540, 110, 460, 290, 620, 290, (247,165,49))
png(sys.argv[1] + '/shapes.png', px)
