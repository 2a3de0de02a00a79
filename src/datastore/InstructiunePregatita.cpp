/*
 * Prepares one SQL statement with named parameters, turning it into positional form, and keeps raw
 * input and output message buffers laid out by the statement's metadata. Parameter values are
 * encoded into the input buffer by column type and scale; execution or a cursor then fills the
 * output buffer, from which fields are read back by position as text or integers. Each Firebird
 * call runs through FbApi::Apel, so engine failures arrive as EMerovat.
 */
#include "datastore/InstructiunePregatita.h"

#include "common/DinUtf8.h"
#include "datastore/FbApi.h"

#include <cstring>

using namespace Firebird;

namespace {

qint64 PutereZece(int n)
{
    // For n of 0 or less the result is 1, so a column with no negative scale is not scaled.
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A whole number or a decimal text, scaled to the column's fixed point.
qint64 NumarScalat(const QVariant& valoare, int scara, const QString& nume)
{
    // Scale is negative for decimals: scale -2 gives a factor of 100.
    const qint64 factor = PutereZece(-scara);
    bool ok = false;
    if (valoare.typeId() == QMetaType::QString) {
        // A decimal comma is accepted: "3,5" for scale -2 fails as a whole number, reads as 3.5
        // and becomes 350; "12" becomes 1200.
        const QString text = valoare.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const qint64 intreg = text.toLongLong(&ok);
        if (ok)
            return intreg * factor;
        const double real = text.toDouble(&ok);
        if (ok)
            return qRound64(real * static_cast<double>(factor));
    } else if (valoare.typeId() == QMetaType::Double) {
        return qRound64(valoare.toDouble() * static_cast<double>(factor));
    } else {
        const qint64 intreg = valoare.toLongLong(&ok);
        if (ok)
            return intreg * factor;
    }
    // Reached for a text that is neither a whole nor a decimal number, and for any other variant
    // that does not convert to an integer.
    throw EMerovat(QStringLiteral("Valoarea \"%1\" a parametrului %2 nu este un numar.")
                       .arg(valoare.toString(), nume));
}

}

TInstructiunePregatita::TInstructiunePregatita(IAttachment* atasare, ITransaction* tr,
                                               const QString& sql)
{
    const TParametriSql parametri = TraduceParametri(sql);
    numePozitii_ = parametri.numePozitii;
    FbApi::Apel([&](ThrowStatusWrapper* st) {
        instructiune_ = atasare->prepare(st, tr, 0, parametri.sqlPozitional.constData(),
                                         SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        tip_ = instructiune_->getType(st);
        metaIntrare_ = instructiune_->getInputMetadata(st);
        metaIesire_ = instructiune_->getOutputMetadata(st);
        // Both buffers start zeroed, at the exact length the metadata gives.
        intrare_.assign(metaIntrare_->getMessageLength(st), 0);
        iesire_.assign(metaIesire_->getMessageLength(st), 0);
        for (unsigned i = 0; i < metaIesire_->getCount(st); ++i)
            numeCampuri_.push_back(QString::fromUtf8(metaIesire_->getAlias(st, i)).toUpper());
    });
    // Slot layouts are read once the metadata exists, each in its own Apel call.
    locuriIntrare_ = Locuri(metaIntrare_);
    locuriIesire_ = Locuri(metaIesire_);
}

TInstructiunePregatita::~TInstructiunePregatita()
{
    if (metaIntrare_)
        metaIntrare_->release();
    if (metaIesire_)
        metaIesire_->release();
    if (instructiune_) {
        try {
            // When free fails its error is swallowed and release is called instead, since a
            // destructor must not throw.
            FbApi::Apel([&](ThrowStatusWrapper* st) { instructiune_->free(st); });
        } catch (const EMerovat&) {
            instructiune_->release();
        }
    }
}

std::vector<TInstructiunePregatita::TLoc> TInstructiunePregatita::Locuri(IMessageMetadata* meta)
{
    std::vector<TLoc> locuri;
    FbApi::Apel([&](ThrowStatusWrapper* st) {
        for (unsigned i = 0; i < meta->getCount(st); ++i) {
            TLoc loc;
            // The lowest bit of a Firebird type only marks the column as nullable; clearing it
            // lets the switches match SQL_TEXT, SQL_LONG and the rest.
            loc.tip = meta->getType(st, i) & ~1u;
            loc.scara = meta->getScale(st, i);
            loc.lungime = meta->getLength(st, i);
            loc.offset = meta->getOffset(st, i);
            loc.offsetNull = meta->getNullOffset(st, i);
            locuri.push_back(loc);
        }
    });
    return locuri;
}

void TInstructiunePregatita::ScrieParametri(const QHash<QString, QVariant>& valori)
{
    // Every positional place must find its name in valori, or the write stops with an error;
    // values for names not in the SQL are ignored.
    for (size_t i = 0; i < numePozitii_.size(); ++i) {
        const auto gasit = valori.constFind(numePozitii_[i]);
        if (gasit == valori.constEnd())
            throw EMerovat(QStringLiteral("Parametrul %1 nu are valoare.").arg(numePozitii_[i]));
        ScrieParametru(locuriIntrare_[i], numePozitii_[i], gasit.value());
    }
}

void TInstructiunePregatita::ScrieParametru(const TLoc& loc, const QString& nume,
                                            const QVariant& valoare)
{
    unsigned char* camp = intrare_.data() + loc.offset;
    auto* nul = reinterpret_cast<ISC_SHORT*>(intrare_.data() + loc.offsetNull);
    *nul = valoare.isNull() ? -1 : 0;
    if (valoare.isNull())
        return;
    switch (loc.tip) {
    case SQL_VARYING:
    case SQL_TEXT: {
        const QByteArray octeti = valoare.toString().toUtf8();
        // The limit is in UTF-8 bytes, not characters: a 10-byte column takes 10 ASCII letters but
        // only 5 two-byte letters such as ă.
        if (static_cast<unsigned>(octeti.size()) > loc.lungime)
            throw EMerovat(QStringLiteral("Textul parametrului %1 este prea lung (cel mult %2 octeti).")
                               .arg(nume).arg(loc.lungime));
        if (loc.tip == SQL_VARYING) {
            const auto lungime = static_cast<ISC_USHORT>(octeti.size());
            // A varying value is a 2-byte length followed by the bytes; a fixed one is filled with
            // blanks to its full length first.
            std::memcpy(camp, &lungime, sizeof lungime);
            std::memcpy(camp + sizeof lungime, octeti.constData(), octeti.size());
        } else {
            std::memset(camp, ' ', loc.lungime);
            std::memcpy(camp, octeti.constData(), octeti.size());
        }
        break;
    }
    case SQL_SHORT: {
        const auto v = static_cast<ISC_SHORT>(NumarScalat(valoare, loc.scara, nume));
        std::memcpy(camp, &v, sizeof v);
        break;
    }
    case SQL_LONG: {
        const auto v = static_cast<ISC_LONG>(NumarScalat(valoare, loc.scara, nume));
        std::memcpy(camp, &v, sizeof v);
        break;
    }
    case SQL_INT64: {
        const ISC_INT64 v = NumarScalat(valoare, loc.scara, nume);
        std::memcpy(camp, &v, sizeof v);
        break;
    }
    case SQL_DOUBLE: {
        const double v = valoare.toDouble();
        std::memcpy(camp, &v, sizeof v);
        break;
    }
    case SQL_FLOAT: {
        const float v = valoare.toFloat();
        std::memcpy(camp, &v, sizeof v);
        break;
    }
    default:
        throw EMerovat(QStringLiteral("Parametrul %1 are un tip de date neacceptat.").arg(nume));
    }
}

IResultSet* TInstructiunePregatita::DeschideCursor(ITransaction* tr)
{
    return FbApi::Apel([&](ThrowStatusWrapper* st) {
        return instructiune_->openCursor(st, tr, metaIntrare_, intrare_.data(), metaIesire_, 0);
    });
}

void TInstructiunePregatita::Executa(ITransaction* tr)
{
    FbApi::Apel([&](ThrowStatusWrapper* st) {
        instructiune_->execute(st, tr, metaIntrare_, intrare_.data(), metaIesire_, iesire_.data());
    });
}

int TInstructiunePregatita::IndexCamp(const QString& nume) const
{
    for (size_t i = 0; i < numeCampuri_.size(); ++i) {
        if (numeCampuri_[i].compare(nume, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool TInstructiunePregatita::EsteNull(int index) const
{
    ISC_SHORT nul;
    std::memcpy(&nul, iesire_.data() + locuriIesire_[index].offsetNull, sizeof nul);
    return nul != 0;
}

QString TInstructiunePregatita::Text(int index) const
{
    if (EsteNull(index))
        return {};
    const TLoc& loc = locuriIesire_[index];
    const unsigned char* camp = iesire_.data() + loc.offset;
    switch (loc.tip) {
    case SQL_VARYING: {
        ISC_USHORT lungime;
        std::memcpy(&lungime, camp, sizeof lungime);
        return DinUtf8(QByteArrayView(reinterpret_cast<const char*>(camp + sizeof lungime), lungime));
    }
    case SQL_TEXT: {
        // Fixed-length text (the system tables' names) comes back padded with blanks.
        int lungime = static_cast<int>(loc.lungime);
        while (lungime > 0 && camp[lungime - 1] == ' ')
            --lungime;
        return DinUtf8(QByteArrayView(reinterpret_cast<const char*>(camp), lungime));
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 v = 0;
        if (loc.tip == SQL_SHORT) {
            ISC_SHORT s;
            std::memcpy(&s, camp, sizeof s);
            v = s;
        } else if (loc.tip == SQL_LONG) {
            ISC_LONG l;
            std::memcpy(&l, camp, sizeof l);
            v = l;
        } else {
            std::memcpy(&v, camp, sizeof v);
        }
        if (loc.scara >= 0)
            return QString::number(v);
        const qint64 factor = PutereZece(-loc.scara);
        // A scaled value is printed with exactly -scale decimals: 12345 at scale -2 gives
        // "123.45", and 7 gives "0.07".
        const QString zecimale = QString::number(std::abs(v % factor)).rightJustified(-loc.scara, QLatin1Char('0'));
        // Division drops the sign when the whole part is 0, so it is added back: -5 at scale -2
        // gives "-0.05", while -1234 gives "-12.34" from the quotient itself.
        const QString semn = (v < 0 && v / factor == 0) ? QStringLiteral("-") : QString();
        return semn + QString::number(v / factor) + QLatin1Char('.') + zecimale;
    }
    case SQL_DOUBLE: {
        double d;
        std::memcpy(&d, camp, sizeof d);
        return QString::number(d);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, camp, sizeof f);
        return QString::number(f);
    }
    default:
        throw EMerovat(QStringLiteral("Campul %1 are un tip de date neacceptat.").arg(numeCampuri_[index]));
    }
}

qint64 TInstructiunePregatita::Intreg(int index) const
{
    const QString text = Text(index);
    bool ok = false;
    // Only the part before the point is used, so "12.99" gives 12 and "-0.05" gives 0; a NULL
    // field gives empty text and fails.
    const qint64 v = text.section(QLatin1Char('.'), 0, 0).toLongLong(&ok);
    if (!ok)
        throw EMerovat(QStringLiteral("Valoarea \"%1\" a campului %2 nu este un numar intreg.")
                           .arg(text, numeCampuri_[index]));
    return v;
}
