// Makes the reference vectors of the plan: review logs of many cards and, for each review, the memory state and
// the next interval that the published TypeScript scheduler ts-fsrs (5.4.2, its FSRS-6 release) computes.
//
//   node erzeugen.cjs TS_FSRS_ORDNER ZIELORDNER
//
// TS_FSRS_ORDNER is the folder of the installed package (…/node_modules/ts-fsrs). The options are written in
// README.md beside this script. The logs come from a fixed pseudo-random sequence, so a run gives the same
// files again.
'use strict'

const fs = require('fs')
const path = require('path')

const [tsFsrsOrdner, zielordner] = process.argv.slice(2)
if (!tsFsrsOrdner || !zielordner) {
  console.error('Aufruf: node erzeugen.cjs TS_FSRS_ORDNER ZIELORDNER')
  process.exit(2)
}
const tsfsrs = require(path.resolve(tsFsrsOrdner))
const version = require(path.join(path.resolve(tsFsrsOrdner), 'package.json')).version
if (version !== '5.4.2') {
  console.error(`ts-fsrs ${version} gefunden, die Vektoren gehören zu 5.4.2`)
  process.exit(1)
}

// The scheduler as the trainer runs it: whole days only, so no learning or relearning steps; no fuzz; same-day
// repeats by the model's short-term rule (enable_short_term); the default weights and maximum interval.
function planer(behalten) {
  return tsfsrs.fsrs(
    tsfsrs.generatorParameters({
      request_retention: behalten,
      enable_fuzz: false,
      enable_short_term: true,
      learning_steps: [],
      relearning_steps: [],
    })
  )
}

// Mulberry32: a small fixed pseudo-random sequence, so that the logs are the same on every run.
function zufallsfolge(saat) {
  let a = saat >>> 0
  return () => {
    a = (a + 0x6d2b79f5) >>> 0
    let t = a
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}
const zufall = zufallsfolge(20260105)
const ganz = (von, bis) => von + Math.floor(zufall() * (bis - von + 1))
const eines = (liste) => liste[Math.floor(zufall() * liste.length)]

const tagMs = 86400000
const anfang = Date.UTC(2024, 0, 1)
const ende = Date.UTC(9999, 11, 31)
const isoTag = (ms) => new Date(ms).toISOString().slice(0, 10)

// How a card's reviews come: each kind is a rule for the note and for the gap before the next review, given the
// interval the scheduler chose.
const arten = {
  // A trainee who mostly knows the answer and comes when the plan says, sometimes early, late or twice a day.
  gemischt: {
    note: () => eines([1, 2, 3, 3, 3, 3, 4, 4]),
    abstand: (intervall) =>
      eines([
        intervall,
        intervall,
        0,
        Math.max(0, intervall - ganz(1, 5)),
        intervall + ganz(1, 30),
        ganz(1, 10),
      ]),
  },
  // Every note equally often, gaps from none to years.
  wild: {
    note: () => ganz(1, 4),
    abstand: () => eines([0, 0, 1, 2, ganz(3, 20), ganz(21, 400), ganz(401, 5000)]),
  },
  // Many answers on one day: the short-term rule, down to the least stability.
  selbertag: {
    note: () => eines([1, 1, 1, 2, 3, 4]),
    abstand: () => (zufall() < 0.85 ? 0 : ganz(1, 3)),
  },
  // Always "leicht", on the day due or long after: up to the largest stability and interval.
  leicht: {
    note: () => (zufall() < 0.9 ? 4 : 3),
    abstand: (intervall) => (zufall() < 0.7 ? intervall : intervall + ganz(100, 3000)),
  },
  // Long pauses with a forgetting now and then.
  lange: {
    note: () => eines([1, 3, 3, 4]),
    abstand: () => ganz(365, 6000),
  },
}

function karte_durchlaufen(f, name, art, anzahl, eingabe, erwartet) {
  let karte = tsfsrs.createEmptyCard(new Date(anfang))
  let tag = anfang + ganz(0, 400) * tagMs
  for (let schritt = 1; schritt <= anzahl; schritt++) {
    const note = art.note()
    const ergebnis = f.next(karte, new Date(tag), note)
    karte = ergebnis.card
    eingabe.push(`${name},${isoTag(tag)},${note}`)
    erwartet.push(
      `${name},${schritt},${karte.stability.toFixed(8)},${karte.difficulty.toFixed(8)},${karte.scheduled_days}`
    )
    const naechster = tag + art.abstand(karte.scheduled_days) * tagMs
    if (naechster > ende) break
    tag = naechster
  }
}

// One set of logs; the expected outputs for each desired retention.
function logs_und_erwartungen(behaltensliste) {
  const karten = []
  const plan = [
    ['gemischt', 160, 2, 40],
    ['wild', 120, 1, 30],
    ['selbertag', 40, 5, 60],
    ['leicht', 40, 5, 25],
    ['lange', 40, 2, 12],
  ]
  for (const [art, zahl, wenigstens, hoechstens] of plan) {
    for (let i = 1; i <= zahl; i++) {
      karten.push([`${art}-${String(i).padStart(3, '0')}`, art, ganz(wenigstens, hoechstens)])
    }
  }
  // The same logs for every retention: the sequence is drawn once, with the default retention's intervals.
  const eingabe = []
  const erwartet = { [behaltensliste[0]]: [] }
  const f = planer(behaltensliste[0])
  for (const [name, art, anzahl] of karten) {
    karte_durchlaufen(f, name, arten[art], anzahl, eingabe, erwartet[behaltensliste[0]])
  }
  for (const behalten of behaltensliste.slice(1)) {
    erwartet[behalten] = nachrechnen(planer(behalten), eingabe)
  }
  return { eingabe, erwartet }
}

// The expected output of given logs.
function nachrechnen(f, eingabe) {
  const aus = []
  let name = null
  let karte = null
  let schritt = 0
  for (const zeile of eingabe) {
    const [k, tag, note] = zeile.split(',')
    if (k !== name) {
      name = k
      karte = tsfsrs.createEmptyCard(new Date(anfang))
      schritt = 0
    }
    karte = f.next(karte, new Date(`${tag}T00:00:00Z`), Number(note)).card
    schritt++
    aus.push(`${k},${schritt},${karte.stability.toFixed(8)},${karte.difficulty.toFixed(8)},${karte.scheduled_days}`)
  }
  return aus
}

const behaltensliste = [0.9, 0.8, 0.97]
const { eingabe, erwartet } = logs_und_erwartungen(behaltensliste)
// The logs check themselves: computed again from the file's lines they give the same output.
const probe = nachrechnen(planer(0.9), eingabe)
if (probe.join('\n') !== erwartet[0.9].join('\n')) {
  console.error('Nachrechnen der Logs weicht ab')
  process.exit(1)
}

fs.mkdirSync(zielordner, { recursive: true })
const schreiben = (datei, kopf, zeilen) =>
  fs.writeFileSync(path.join(zielordner, datei), [kopf, ...zeilen].join('\n') + '\n')
schreiben('wiederholungen.csv', 'karte,tag,note', eingabe)
for (const behalten of behaltensliste) {
  const name = `erwartet_${String(Math.round(behalten * 100)).padStart(3, '0')}.csv`
  schreiben(name, 'karte,schritt,stabilitaet,schwierigkeit,intervall', erwartet[behalten])
}
// The fuzz ranges of the published scheduler (the trainer draws inside them from the question's key): every
// interval from 3 days (below 2.5 there is no fuzz) to 400 and some longer, with the days since the last review
// below, at and above it, under three greatest intervals.
const bereiche = []
const intervalle = []
for (let i = 3; i <= 400; i++) intervalle.push(i)
intervalle.push(999, 1000, 5000, 36499, 36500)
for (const hoechstens of [36500, 365, 30]) {
  for (const intervall of intervalle) {
    for (const vergangen of [0, Math.max(0, intervall - 2), intervall, intervall + 5]) {
      const { min_ivl, max_ivl } = tsfsrs.get_fuzz_range(intervall, vergangen, hoechstens)
      bereiche.push(`${intervall},${vergangen},${hoechstens},${min_ivl},${max_ivl}`)
    }
  }
}
schreiben('streubereiche.csv', 'intervall,vergangen,hoechstens,kuerzestes,laengstes', bereiche)

console.log(`${tsfsrs.FSRSVersion}: ${eingabe.length} Wiederholungen, ${behaltensliste.length} Erwartungen`)
