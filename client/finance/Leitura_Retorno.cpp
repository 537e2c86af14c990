/*
 * Turns the lines of a bank return file into items of named texts, cutting each field at the
 * positions the layout gives. The file header is checked first, and a refusal ends the reading
 * with a message and no items. The CNAB 240 species are read by record type and segment, and a
 * batch header can switch the layout midway; the others are read by the first digit of each line.
 * A Leitor holds the current layout, its sorted items and the last title between lines, so lines
 * must be read in file order.
 */
#include "client/finance/Leitura_Retorno.h"

#include "client/finance/Conteudo_Layout.h"
#include "platform/files/RecordFile.h"

#include <algorithm>
#include <map>

// The text is stored as UTF-8, so whoever shows what() must convert it back from UTF-8.
TErro_Leitura_Retorno::TErro_Leitura_Retorno(const QString &texto) : std::runtime_error(texto.toStdString()) {}

bool Layout_CNAB_240(int Especie)
{
    return Especie == 3 || Especie == 5 || Especie == 6;
}

namespace {

const QString kInterrompido = QStringLiteral("\r\nProcessamento Interrompido, por favor verifique!");

std::vector<TItem_Layout_Retorno> Itens_do_Tipo(const TLayout_Retorno &Layout, int Tipo)
{
    std::vector<TItem_Layout_Retorno> itens;
    for (const TItem_Layout_Retorno &i : Layout.Itens)
        if (i.Tipo_Layout == Tipo)
            itens.push_back(i);
    // The order matters to the callers. The first detail item supplies the record type, code 30 is
    // handled before 62, and when a code occurs twice the later position is the one kept.
    std::stable_sort(itens.begin(), itens.end(), [](const auto &a, const auto &b) {
        return std::pair(a.Codigo, a.Posicao_Inicial) < std::pair(b.Codigo, b.Posicao_Inicial);
    });
    return itens;
}

QString Corte(const QString &linha, int inicio, int largura)
{
    // Positions count from 1 and the end is included: start 12 with width 2 takes positions 12 and
    // 13.
    return vx::RecordFile::field(linha, inicio, inicio + largura - 1);
}

QChar Caractere(const QString &linha, int posicao)
{
    // Past the end of a short line the answer is a blank, so a cut-off line reads as unfilled
    // instead of failing.
    return posicao >= 1 && posicao <= linha.size() ? linha.at(posicao - 1) : QChar(u' ');
}

// A blank or missing character raises the error, so an empty line among the records stops the
// whole reading.
int Digito(const QString &linha, int posicao)
{
    const QChar c = Caractere(linha, posicao);
    if (!c.isDigit())
        throw TErro_Leitura_Retorno(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
    return c.digitValue();
}

// Blank text is 0 and leading zeros are dropped, so '000000012345' gives 12345. Any other text
// raises the error.
qint64 Numero_do_Titulo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        throw TErro_Leitura_Retorno(QStringLiteral("'%1' não é um valor inteiro válido").arg(t));
    return n;
}

// The parameters are held by reference and must outlive the reader. The layout is a copy, since a
// batch header may replace it.
struct Leitor {
    const TParametros_Retorno &p;
    TLayout_Retorno layout;
    std::vector<TItem_Layout_Retorno> detalhe, segmentoZ;
    QString creditoDoHeader;
    bool creditoNoDetalhe = false;
    qint64 tituloAnterior = 0;
    TLeitura_Retorno r;

    // Must run again after each change of layout, or lines would be cut at the old positions. Code
    // 43 among the detail items means that the credit date comes from each line instead of the
    // file header.
    void Carregar_Itens()
    {
        detalhe = Itens_do_Tipo(layout, Layout_Detalhe);
        segmentoZ = Itens_do_Tipo(layout, Layout_Segmento_Z);
        creditoNoDetalhe = std::any_of(detalhe.begin(), detalhe.end(), [](const auto &i) { return i.Codigo == 43; });
    }

    void Tratar_Header_de_Lote(const QString &linha)
    {
        const QString forma = Corte(linha, 12, 2);
        // A form not listed here keeps the species in use, and an unchanged species keeps its
        // layout without a new search.
        int especie = r.Especie;
        if (forma == QLatin1String("13"))
            especie = 6;
        else if (forma == QLatin1String("30") || forma == QLatin1String("31"))
            especie = 5;
        if (especie == r.Especie)
            return;
        r.Especie = especie;
        layout = p.Buscar_Layout ? p.Buscar_Layout(especie) : TLayout_Retorno{};
        Carregar_Itens();
    }

    // Tells whether a line is to be left out. In CNAB 240 a line without a title number is left
    // out too; in the other layouts it is kept with title 0. Without the callback no numbered
    // title is left out.
    bool Ja_Retornado(qint64 titulo) const
    {
        if (titulo <= 0 && Layout_CNAB_240(layout.Especie))
            return true;
        return titulo > 0 && p.Titulo_Pendente && p.Titulo_Pendente(titulo);
    }

    void Segmento_Z(const QString &linha)
    {
        QString autenticacao;
        // Segment Z belongs to the detail read before it, so that title is used unless a filled
        // code 62 brings its own number. There the first 8 characters, company and account, are
        // skipped.
        qint64 titulo = tituloAnterior;
        for (const TItem_Layout_Retorno &i : segmentoZ) {
            const int largura = i.Posicao_Final - i.Posicao_Inicial + 1;
            if (i.Codigo == 78)
                autenticacao = Corte(linha, i.Posicao_Inicial, largura);
            else if (i.Codigo == 62 && Caractere(linha, i.Posicao_Final) != u' ')
                titulo = Numero_do_Titulo(Corte(linha, i.Posicao_Inicial + 8, 12));
        }
        if (Ja_Retornado(titulo))
            return;
        // This item carries two elements only, unlike the full one that Detalhe builds.
        r.Itens.push_back({{QStringLiteral("autenticacao_eletronica_cpagar"), autenticacao.trimmed()},
                           {QStringLiteral("id_titulo"), QString::number(titulo)}});
    }

    void Detalhe(const QString &linha)
    {
        std::map<int, QString> valores;
        QString empresa = QStringLiteral("0"), conta = QStringLiteral("0"), titulo = QStringLiteral("0");
        for (const TItem_Layout_Retorno &i : detalhe) {
            const int largura = i.Posicao_Final - i.Posicao_Inicial + 1;
            valores[i.Codigo] = Corte(linha, i.Posicao_Inicial, largura);
            // A field counts as filled when its last position is not blank.
            const bool preenchido = Caractere(linha, i.Posicao_Final) != u' ';
            // Code 30 splits into 5, 5 and 15 characters and code 62 into 3, 5 and 12. With code
            // 62, '00100042000000012345' gives company 001, account 00042 and title 000000012345.
            // When both are filled, 62 wins because it comes later.
            if (i.Codigo == 30 && preenchido) {
                empresa = Corte(linha, i.Posicao_Inicial, 5);
                conta = Corte(linha, i.Posicao_Inicial + 5, 5);
                titulo = Corte(linha, i.Posicao_Inicial + 10, 15);
            } else if (i.Codigo == 62 && preenchido) {
                empresa = Corte(linha, i.Posicao_Inicial, 3);
                conta = Corte(linha, i.Posicao_Inicial + 3, 5);
                titulo = Corte(linha, i.Posicao_Inicial + 8, 12);
            }
        }
        const qint64 id = Numero_do_Titulo(titulo);
        // Stored before the test below, so that a segment Z following a skipped detail is matched
        // to that detail's title and not to an earlier one.
        tituloAnterior = id;
        if (Ja_Retornado(id))
            return;
        // The fallback serves only a code that the layout lacks. A field that exists but is blank
        // gives an empty text.
        const auto valor = [&](int codigo, const QString &vazio = QString()) {
            const auto v = valores.find(codigo);
            return v == valores.end() ? vazio : v->second.trimmed();
        };
        const QString zero = QStringLiteral("0");
        TItem_Retorno item{
            {QStringLiteral("nome_arquivo"), p.Arquivo.right(50)},
            {QStringLiteral("id_banco_layout"), QString::number(layout.ID_Banco_Layout)},
            {QStringLiteral("id_empresa_conta"), empresa.trimmed()},
            {QStringLiteral("id_conta"), conta.trimmed()},
            {QStringLiteral("id_titulo"), titulo.trimmed()},
            {QStringLiteral("codigo_da_ocorrencia"), valor(42, QStringLiteral("00"))},
            {QStringLiteral("numero_titulo"), valor(4)},
            {QStringLiteral("agencia_de_credito"), valor(25)},
            {QStringLiteral("conta_de_credito"), valor(26)},
            {QStringLiteral("digverif_conta_de_credito"), valor(27)},
            {QStringLiteral("data_de_credito"), creditoNoDetalhe ? valor(43) : creditoDoHeader.trimmed()},
            {QStringLiteral("tipo_inscr_empresa"), valor(36)},
            {QStringLiteral("nr_inscricao_empresa"), valor(37)},
            {QStringLiteral("tipo_de_moeda"), valor(19)},
            {QStringLiteral("tipo_de_carteira"), valor(18)},
            {QStringLiteral("data_de_pagamento"), valor(44)},
            {QStringLiteral("numero_bancario"), valor(41)},
            {QStringLiteral("data_de_vencimento"), valor(5)},
            {QStringLiteral("valor_do_titulo"), valor(6, zero)},
            {QStringLiteral("agencia_cobradora"), valor(46)},
            {QStringLiteral("banco_cobrador"), valor(45)},
            {QStringLiteral("tipo_de_especie"), valor(31)},
        };
        // Amounts go on as the file's own digits, without placing a decimal point.
        for (const auto &[elemento, codigo] : std::initializer_list<std::pair<const char *, int>>{
                 {"tarifa_de_cobranca", 47}, {"outras_despesas", 48}, {"juros_cobrado", 49}, {"valor_do_desconto", 56},
                 {"valor_do_abatimento", 11}, {"valor_pago", 50}, {"mora_pago", 51}, {"valor_iof", 53}, {"outros_creditos", 52}})
            item.emplace_back(QString::fromLatin1(elemento), valor(codigo, zero));
        item.emplace_back(QStringLiteral("sacador_avalista"), valor(24));
        item.emplace_back(QStringLiteral("id_status_retorno_bordero"), QStringLiteral("1"));
        item.emplace_back(QStringLiteral("numero_registro_banco"), p.Banco_Selecionado);
        item.emplace_back(QStringLiteral("id_resp_retorno"), QString::number(p.Usuario));
        r.Itens.push_back(std::move(item));
    }

    // The header's checks; the refusal's text, empty when the file is accepted.
    QString Recusa_do_Header(const QString &header) const
    {
        const QString banco = p.Banco_Selecionado;
        const auto outroBanco = [&](const QString &doArquivo) {
            return QStringLiteral("Você selecionou o banco %1\r\nO arquivo selecionado pertence ao banco %2").arg(banco, doArquivo) + kInterrompido;
        };
        // In these files position 143 must be '2' and the bank is in positions 1 to 3. Bank 275 is
        // accepted whichever bank was selected.
        if (Layout_CNAB_240(layout.Especie)) {
            if (Caractere(header, 143) != u'2')
                return QStringLiteral("O Arquivo %1 não é um arquivo Retorno do Contas à Pagar").arg(p.Nome_Exibido) + kInterrompido;
            const QString doArquivo = Corte(header, 1, 3);
            if (doArquivo != QLatin1String("275") && doArquivo != banco)
                return outroBanco(doArquivo);
            return {};
        }
        if (Corte(header, 1, 9) != QLatin1String("02RETORNO"))
            return QStringLiteral("O Arquivo %1 não é um arquivo Retorno").arg(p.Nome_Exibido) + kInterrompido;
        const QString doArquivo = Corte(header, 77, 3);
        // A file of bank 001 is also accepted when 655 was selected, but not the other way round.
        if (doArquivo != QLatin1String("275") && doArquivo != banco && !(doArquivo == QLatin1String("001") && banco == QLatin1String("655")))
            return outroBanco(doArquivo + QLatin1Char(' ') + Corte(header, 80, 15).trimmed());
        return {};
    }

    void Ler(const QStringList &linhas)
    {
        r.Especie = layout.Especie;
        // A file without lines gives an empty header, which the checks then refuse.
        const QString header = linhas.value(0);
        for (const TItem_Layout_Retorno &i : Itens_do_Tipo(layout, Layout_Header_Arquivo))
            if (i.Codigo == 43) {
                creditoDoHeader = Corte(header, i.Posicao_Inicial, i.Posicao_Final - i.Posicao_Inicial + 1);
                break;
            }
        Carregar_Itens();
        const auto tipoDoDetalhe = [&]() {
            if (detalhe.empty() || detalhe.front().Texto_Fixo.isEmpty() || !detalhe.front().Texto_Fixo.at(0).isDigit())
                throw TErro_Leitura_Retorno(QStringLiteral("O layout de retorno não informa o tipo de registro do detalhe"));
            return detalhe.front().Texto_Fixo.at(0).digitValue();
        };
        // Needs the items loaded just above. It runs before the header checks, so a layout without
        // a usable detail type raises an error even for a file that would be refused.
        const int tipo = tipoDoDetalhe();
        r.Recusa = Recusa_do_Header(header);
        if (!r.Recusa.isEmpty())
            return;
        // Fixed for the whole file, so a change of layout at a batch header does not change how
        // records are recognised.
        const bool cnab240 = Layout_CNAB_240(layout.Especie);
        qsizetype inicio = 1;
        if (cnab240 && linhas.size() > 1) {
            // The second line is taken as a batch header without looking at its record type, so
            // the loop starts at the third.
            Tratar_Header_de_Lote(linhas.at(1));
            inicio = 2;
        }
        for (qsizetype n = inicio; n < linhas.size(); ++n) {
            const QString &linha = linhas.at(n);
            if (!cnab240) {
                if (Digito(linha, 1) != tipo)
                    continue;
                Detalhe(linha);
                continue;
            }
            // Position 8 holds the record type: 1 opens a batch and 3 is a detail, whose segment
            // is in position 14. Other types, and segments other than Z, J and O, are passed over.
            const int registro = Digito(linha, 8);
            if (registro == 1) {
                Tratar_Header_de_Lote(linha);
                continue;
            }
            if (registro != 3)
                continue;
            const QChar segmento = Caractere(linha, 14);
            if (segmento == u'Z')
                Segmento_Z(linha);
            else if (segmento == u'J' || segmento == u'O')
                Detalhe(linha);
        }
    }
};

} // namespace

TLeitura_Retorno Ler_Retorno(const QStringList &Linhas, const TParametros_Retorno &Parametros)
{
    // The values follow the declaration order of the fields in Leitor, so adding or moving a field
    // there means changing this list.
    Leitor leitor{Parametros, Parametros.Layout, {}, {}, {}, false, 0, {}};
    leitor.Ler(Linhas);
    // A member is not moved on return by itself, so the explicit move avoids copying all the
    // items.
    return std::move(leitor.r);
}
