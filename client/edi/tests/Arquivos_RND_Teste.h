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

// ITP of process `processo` from transmitter to receiver (positions 4-6, 26-39, 40-53).
inline QString ITP(const QString &transmissor, const QString &receptor = QStringLiteral("99887766000155"),
                   const QString &processo = QStringLiteral("001"))
{
    return Registro(QStringLiteral("ITP"), {{4, processo}, {26, transmissor}, {40, receptor}});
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
