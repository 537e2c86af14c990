/*
 * Produces the two SQL statements behind a debit note and turns the data, once gathered in a
 * Nota_de_Debito, into a text document. Nothing here runs a select: the statements go out as
 * strings, and the company's row comes back in as a QStringList that is mapped by position. The
 * document is then built strictly top to bottom, with one running format changed between
 * paragraphs. The total quoted in the declaration is computed further down, so it is first written
 * as a marker and replaced once the table has been summed.
 */
#include "client/finance/Nota_de_Debito.h"

#include "client/finance/Selecao_de_Titulos.h"
#include "client/shell/Documentos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QStringList>

namespace {

using Odt = vx::OdtDocument;

// Shared by the title rows, the totals row and the amount in the declaration, so the same figure
// reads alike in all three.
const QString kMascara = QStringLiteral("#,###,##0.00");

QString Valor(const vx::Decimal &v)
{
    return vx::formatFloat(kMascara, v);
}

QString Data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A paragraph of one run, formatted as the note's running format is at that point.
Odt::Paragraph Paragrafo(const QString &Texto, const Odt::Run &Formato, Odt::Align Alinhamento, double Antes, double Depois)
{
    Odt::Paragraph p;
    // Works on a copy, so the caller's running format keeps its own text; only the text is
    // replaced here.
    Odt::Run r = Formato;
    r.text = Texto;
    p.runs = {r};
    p.align = Alinhamento;
    p.spaceBefore = Antes;
    p.spaceAfter = Depois;
    return p;
}

} // namespace

QString Sentenca_Nota_de_Debito(const Escolhas_de_Titulos &Escolhas)
{
    QString sql = Sentenca_Relatorio_de_Titulos(Escolhas, true);
    // The latest movement that paid principal on the title.
    const QString pagamento = QStringLiteral(
        ", (Select Max(M.Data_do_Movimento) From FI_Movimento_Item_Titulo P Inner Join FI_Movimento M On M.ID_Movimento = P.ID_Movimento"
        " Where P.ID_Titulo = A.ID_Titulo and M.ID_Tipo_Movimento In (4, 6, 7, 5) and P.Titulo_Valor_Pago > 0) as Data_Pagamento");
    // The extra column starts with a comma and goes in just before the first occurrence of this
    // text, becoming the last column of the select list. The base select must therefore contain it
    // exactly, alias A included, since the subquery also ties itself to A.ID_Titulo.
    const QString de = QStringLiteral(" From FI_Titulo A");
    sql.insert(sql.indexOf(de), pagamento);
    // The ordering is appended at the very end, so the base select must not already close with an
    // Order By.
    switch (Escolhas.Ordenacao) {
    case Ordenacao_de_Titulos::Emissao:
        sql += QStringLiteral(" Order By A.Data_Emissao");
        break;
    case Ordenacao_de_Titulos::Vencimento:
        sql += QStringLiteral(" Order By A.Data_Vencimento");
        break;
    default: // the server's order
        break;
    }
    return sql;
}

QString Sentenca_Empresa_Nota_de_Debito(int ID_Terceiro)
{
    // Builds a scalar subquery for the town name, with %4 as the alias of the outer table: for "T"
    // it compares M.ID_Pais with T.ID_Pais, and so on. Max without grouping yields one value at
    // most, and null when no town matches, which lets the IsNull around it fall back to the other
    // address.
    const auto municipio = [](const char *pais, const char *estado, const char *cidade, const char *tabela) {
        return QStringLiteral("(Select Max(M.Nome_Municipio) From PG_Municipio M Where M.ID_Pais = %4.%1 and M.Codigo_Estado = %4.%2"
                              " and M.ID_Municipio = %4.%3)")
            .arg(QLatin1String(pais), QLatin1String(estado), QLatin1String(cidade), QLatin1String(tabela));
    };
    // The fallback from billing to own data is decided column by column, and only on null: an
    // empty billing field is kept. The left joins keep the row when there is no billing record or
    // no parameter row. The fourteen columns must stay in the order Empresa_da_Linha reads them.
    return QStringLiteral("Select G.Razao_Social_Empresa, IsNull(C.Endereco_Cobranca, T.Endereco) as Endereco,"
                          " IsNull(C.Numero_Cobranca, T.Numero) as Numero, IsNull(C.Bairro_Cobranca, T.Bairro) as Bairro,"
                          " IsNull(%1, %2) as Municipio, IsNull(C.CEP_Cobranca, T.CEP) as CEP, T.CNPJ_CPF, T.Inscricao_Estadual,"
                          " IsNull(C.DDD_Comercial_Cobranca, T.DDD_Comercial) as DDD_Telefone,"
                          " IsNull(C.Telefone_Contato_Cobranca, T.Telefone_Comercial) as Telefone, IsNull(C.DDD_Fax_Cobranca, T.DDD_Fax) as DDD_Fax,"
                          " IsNull(C.Telefone_Fax_Cobranca, T.Telefone_Fax) as Telefone_Fax, T.EMail, F.Texto_Fixo_Nota_de_Debito"
                          " From PG_Terceiro T Left Join PG_Terceiro_Cobranca C On C.ID_Terceiro = T.ID_Terceiro"
                          " Inner Join PG_Empresa G On G.ID_Empresa = T.ID_Empresa Left Join FI_Parametro F On F.ID_Empresa = T.ID_Empresa"
                          " Where T.ID_Terceiro = %3")
        .arg(municipio("ID_Pais_Cobranca", "Codigo_Estado_Cobranca", "ID_Municipio_Cobranca", "C"),
             municipio("ID_Pais", "Codigo_Estado", "ID_Municipio", "T"), vx::sqlNumber(ID_Terceiro));
}

Empresa_Nota_de_Debito Empresa_da_Linha(const QStringList &l)
{
    // A column beyond the end of the row reads as empty, so a short or empty list still gives a
    // complete structure.
    const auto c = [&](int i) { return i < l.size() ? l.at(i).trimmed() : QString(); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(12), c(13)};
}

Totais_Nota_de_Debito Totalizar(const std::vector<Titulo_Nota_de_Debito> &Titulos)
{
    Totais_Nota_de_Debito t;
    for (const Titulo_Nota_de_Debito &x : Titulos) {
        // Adds up the open balances, not Titulo_Valor, which is shown per title but never
        // totalled.
        t.Saldo = t.Saldo + x.Titulo_Saldo;
        t.Juros = t.Juros + x.Juros_Saldo;
        t.Multa = t.Multa + x.Multa_Saldo;
    }
    return t;
}

vx::OdtDocument Documento_Nota_de_Debito(const Nota_de_Debito &n)
{
    const Empresa_Nota_de_Debito &e = n.Empresa;
    Odt doc;
    doc.setMargins(30, 18, 40, 10);
    Odt::Paragraph logo;
    logo.jpeg = n.Logo;
    logo.imageWidth = n.Logo_Largura;
    logo.imageHeight = n.Logo_Altura;
    doc.addParagraph(logo);

    // Each paragraph starts with the formatting of the one before it.
    Odt::Run f{QString(), QStringLiteral("Arial"), 12, true, true};
    doc.addParagraph(Paragrafo(e.Razao_Social_Empresa, f, Odt::Align::Left, 0, 0));
    // The underline applies to the company name alone; bold stays on through the title of the
    // note.
    f.underline = false;
    // The CEP is expected as eight bare digits: "01310100" prints as "01310-100".
    doc.addParagraph(Paragrafo(e.Endereco + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Municipio
                                   + QStringLiteral(" - CEP: ") + e.CEP.left(5) + QLatin1Char('-') + e.CEP.mid(5, 3),
                               f, Odt::Align::Left, 0, 0));
    doc.addParagraph(Paragrafo(QStringLiteral("C.N.P.J.: ") + Formatar_CNPJ_CPF(e.CNPJ_CPF) + QStringLiteral("\t\tI.E.: ") + e.Inscricao_Estadual, f,
                               Odt::Align::Left, 0, 0));
    // Telephone and fax are split after the fourth digit and take eight at most: "32145678" prints
    // as "3214-5678".
    doc.addParagraph(Paragrafo(QStringLiteral("Fone.: 55 ") + e.DDD_Telefone + QLatin1Char('-') + e.Telefone.left(4) + QLatin1Char('-')
                                   + e.Telefone.mid(4, 4) + QStringLiteral("\t\t\tFax: 55 ") + e.DDD_Fax + QLatin1Char('-') + e.Telefone_Fax.left(4)
                                   + QLatin1Char('-') + e.Telefone_Fax.mid(4, 4),
                               f, Odt::Align::Left, 0, 0));
    doc.addParagraph(Paragrafo(QStringLiteral("Email: ") + e.EMail, f, Odt::Align::Left, 0, 20));
    f.size = 11;
    doc.addParagraph(Paragrafo(QStringLiteral("NOTA DE DÉBITO"), f, Odt::Align::Center, 20, 20));
    f.bold = false;
    // "Total_Custas" is the marker replaced after the table is summed; the two spellings must
    // match.
    doc.addParagraph(Paragrafo(QStringLiteral("Declaramos para os devidos fins que a empresa ") + n.Terceiro + QStringLiteral(" - CNPJ.: ")
                                   + Formatar_CNPJ_CPF(n.CNPJ_CPF)
                                   + QStringLiteral(" liquidou os títulos abaixo sem os devidos juros e custas no valor total de R$ Total_Custas"),
                               f, Odt::Align::Left, 0, 10));

    Odt::Table &tabela = doc.addTable(8);
    // Cells take the running format as it stands at the call (11 points, neither bold nor
    // underlined); the colour is set on a copy, so a red total doesn't leak into later text.
    const auto celula = [&](Odt::Cell &c, const QString &texto, const QColor &cor = Qt::black) {
        Odt::Run r = f;
        r.text = texto;
        r.color = cor;
        c.runs = {r};
    };
    auto &cabecalho = tabela.addRow();
    const char *const titulos[] = {"Título", "Emissão", "Vencimento", "Pagamento", "VALOR", "SALDO", "JUROS", "MULTA"};
    for (int i = 0; i < 8; ++i) {
        Odt::Cell &c = cabecalho[std::size_t(i)];
        // The headings are narrow literals with accents, hence the explicit UTF-8 decoding.
        celula(c, QString::fromUtf8(titulos[i]));
        c.borderLeft = c.borderRight = c.borderTop = c.borderBottom = true;
    }
    cabecalho[0].align = Odt::Align::Center;
    for (const Titulo_Nota_de_Debito &t : n.Titulos) {
        auto &linha = tabela.addRow();
        // Same order as the headings above; a column added or moved has to change in both arrays
        // and in the table's column count.
        const QString textos[] = {t.Numero_Titulo,         Data(t.Data_Emissao),  Data(t.Data_Vencimento), Data(t.Data_Pagamento),
                                  Valor(t.Titulo_Valor),   Valor(t.Titulo_Saldo), Valor(t.Juros_Saldo),    Valor(t.Multa_Saldo)};
        for (std::size_t i = 0; i < 8; ++i)
            celula(linha[i], textos[i]);
    }
    const Totais_Nota_de_Debito totais = Totalizar(n.Titulos);
    auto &rodape = tabela.addRow();
    // The label sits under VALOR, which has no total, so the three sums fall under SALDO, JUROS
    // and MULTA.
    celula(rodape[4], QStringLiteral("Totais:"));
    const auto total = [&](Odt::Cell &c, const vx::Decimal &v) { celula(c, Valor(v), v.sign() > 0 ? QColor(255, 0, 0) : QColor(Qt::black)); };
    total(rodape[5], totais.Saldo);
    total(rodape[6], totais.Juros);
    total(rodape[7], totais.Multa);
    tabela.rowHeight = 15;

    // Has to follow the declaration paragraph, and runs before the fixed text is added, so that
    // text is left as stored. With a balance of 100.00, interest of 5.00 and a fine of 2.00, the
    // amount inserted is 107.00.
    doc.replaceAll(QStringLiteral("Total_Custas"), Valor(totais.Total()));
    f.color = Qt::black;
    // An empty paragraph whose space after it separates the table from the fixed text.
    doc.addParagraph(Paragrafo(QString(), f, Odt::Align::Left, 0, 70));
    doc.addParagraph(Paragrafo(e.Texto_Fixo_Nota_de_Debito, f, Odt::Align::Left, 0, 0));
    return doc;
}
