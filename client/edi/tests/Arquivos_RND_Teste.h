#pragma once
// RND files for the tests, written from the layout's position tables: a record is its type
// and the texts placed at their 1-based positions, blanks elsewhere up to position 128. The
// expected values are sliced from the lines by the same tables, never asked of the reader.

#include "platform/format/Encoding.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

namespace rnd_teste {

inline QString Registro(const QString &tipo, std::initializer_list<std::pair<int, QString>> campos, int largura = 128)
{
    QString linha = tipo.leftJustified(largura, QLatin1Char(' '));
    for (const auto &[posicao, texto] : campos) {
        if (linha.size() < posicao - 1 + texto.size())
            linha = linha.leftJustified(posicao - 1 + int(texto.size()), QLatin1Char(' '));
        linha.replace(posicao - 1, texto.size(), texto);
    }
    return linha;
}

// The transmitter the readers' tests send from.
inline const QString kTransmissor = QStringLiteral("12345678000195");

// ITP of process `processo` from transmitter to receiver (positions 4-6, 26-39, 40-53).
inline QString ITP(const QString &transmissor, const QString &receptor = QStringLiteral("99887766000155"),
                   const QString &processo = QStringLiteral("001"))
{
    return Registro(QStringLiteral("ITP"), {{4, processo}, {26, transmissor}, {40, receptor}});
}

// TE1 with its three texts at 4, 44 and 84.
inline QString TE1(const QString &a, const QString &b, const QString &c)
{
    return Registro(QStringLiteral("TE1"), {{4, a}, {44, b}, {84, c}});
}

// Positions Inicio..Fim of a line, as the layout table gives them.
inline QString Fatia(const QString &linha, int inicio, int fim)
{
    return linha.mid(inicio - 1, fim - inicio + 1);
}

// A YYMMDD field as the schedule is sent: "dd/mm/20yy"; blank or "000000" is the zero date.
inline QString Data_Enviada(const QString &aammdd)
{
    const QString t = aammdd.trimmed();
    if (t.isEmpty() || t == QLatin1String("000000"))
        return QStringLiteral("30/12/1899");
    return t.mid(4, 2) + QLatin1Char('/') + t.mid(2, 2) + QStringLiteral("/20") + t.left(2);
}

// A field of digits read with implied decimals as the readers send it: the number divided by
// Divisor in its shortest form, decimal comma ("0001500", 100000 -> "0,015"; zeros -> "0").
inline QString Valor_Implicito(const QString &digitos, qint64 divisor)
{
    const qint64 n = digitos.trimmed().toLongLong();
    QString inteiro = QString::number(n / divisor);
    QString fracao = QString::number(n % divisor).rightJustified(QString::number(divisor).size() - 1, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    if (divisor == 1 || fracao.isEmpty())
        return inteiro;
    return inteiro + QLatin1Char(',') + fracao;
}

// A YYMMDD field and an HHMM field as the shipment moment is sent: the date, and the time
// after a blank unless it is midnight.
inline QString Momento_Enviado(const QString &aammdd, const QString &hhmm)
{
    const QString data = Data_Enviada(aammdd);
    if (hhmm.trimmed().isEmpty() || hhmm == QLatin1String("0000"))
        return data;
    return data + QLatin1Char(' ') + hhmm.left(2) + QLatin1Char(':') + hhmm.mid(2, 2) + QStringLiteral(":00");
}

// Writes the lines, CR LF between them and none after the last, in Windows-1252.
inline QString Gravar(const QDir &pasta, const QString &nome, const QStringList &linhas)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(vx::encode(linhas.join(QStringLiteral("\r\n")), vx::Charset::Windows1252));
    return caminho;
}

// The children of a command sent, in order: element name and text.
using Elementos = QList<QPair<QString, QString>>;

inline const QString &Envelope()
{
    static const QString e = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r");
    return e;
}

// The commands named so among the texts sent, in order (with or without the envelope).
inline QStringList Comandos(const QStringList &enviados, const QString &nome)
{
    QStringList out;
    const QString inicio = QLatin1Char('<') + nome + QLatin1Char('>');
    for (const QString &t : enviados)
        if ((t.startsWith(Envelope()) ? t.mid(Envelope().size()) : t).startsWith(inicio))
            out << t;
    return out;
}

inline Elementos Elementos_do_Comando(const QString &texto)
{
    QDomDocument xml;
    EXPECT_TRUE(xml.setContent(texto.mid(Envelope().size()))) << texto.toStdString();
    Elementos out;
    for (QDomElement e = xml.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        out.append({e.tagName(), e.text()});
    return out;
}

inline QString Valor(const Elementos &elementos, const QString &nome)
{
    for (const auto &[n, v] : elementos)
        if (n == nome)
            return v;
    ADD_FAILURE() << "no element " << nome.toStdString();
    return {};
}

} // namespace rnd_teste
