/*
 * Prints the financial history of a customer group identified by the first eight digits of its
 * CNPJ. The constructor lays out the bands once, leaving the variable texts of the title empty.
 * Preparar_Dados() takes the root from the first entry of cdsHistorico, reads names and open
 * balances from the database, and puts them into those texts by item name. The entries must
 * therefore be in cdsHistorico before Preparar_Dados() runs, and it must run before the pages are
 * laid out. Visualizar() does these last two steps in order.
 */
#include "client/registers/UrptPG_Terceiro_Historico_Financeiro.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace {

// Shared by the title totals and the entry lines, so both show amounts alike. The zeros in the
// mask are digits that always print: a balance of 0 shows as a zero with two decimals, not as a
// blank.
const QString Valor = QStringLiteral("###,##0.00");

} // namespace

// rows_ is built on cdsHistorico, which the class declares earlier and which therefore exists by
// then. The entries can be cloned into the dataset later, as long as that happens before printing.
TrptPG_Terceiro_Historico_Financeiro::TrptPG_Terceiro_Historico_Financeiro(QWidget *owner) : owner_(owner), rows_(cdsHistorico)
{
    Report &r = qrpHistorico_Financeiro;
    r.setTitle(QStringLiteral("Relatório Histórico Financeiro"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // The report is given the address of a member, so this object has to stay alive and in place
    // while the report is used.
    r.setSource(&rows_);
    // Right-hand positions and widths below are derived from the printable width, so they follow a
    // change of page setup. The left-hand positions are fixed.
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(74);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 8}, QStringLiteral("Relatório Histórico Financeiro"))
        .setFontSize(14)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titulo.addText(QStringLiteral("qrlEmissao"), {0, 10, 18, 5}, QStringLiteral("Emissão:")).setBold(true);
    titulo.addText(QStringLiteral("qrlData_Emissao"), {18, 10, 50, 5});
    titulo.addText(QStringLiteral("qrlResponsavel"), {75, 10, 40, 5}, QStringLiteral("Responsável Impressão:")).setBold(true);
    titulo.addText(QStringLiteral("qrlNome_Responsavel"), {115, 10, largura - 115, 5});

    // The customer.
    titulo.addBox(QStringLiteral("qrsCliente"), {0, 17, largura, 21});
    titulo.addText(QStringLiteral("qrlCliente"), {2, 18, 30, 5}, QStringLiteral("Cliente")).setBold(true);
    titulo.addText(QStringLiteral("qrlRaiz_CNPJ"), {2, 23, 80, 5});
    titulo.addText(QStringLiteral("qrlNome_Fantasia"), {2, 28, 30, 5}, QStringLiteral("Nome Fantasia:")).setBold(true);
    titulo.addText(QStringLiteral("qrlNome_Fantasia_Cliente"), {32, 28, largura - 34, 5});
    titulo.addText(QStringLiteral("qrlRazao_Social"), {2, 33, 30, 5}, QStringLiteral("Razão Social:")).setBold(true);
    titulo.addText(QStringLiteral("qrlRazao_Social_Cliente"), {32, 33, largura - 34, 5});

    // The open titles now: a row each for to fall due and overdue.
    titulo.addBox(QStringLiteral("qrsSituacao_Atual"), {0, 40, largura, 24});
    titulo.addText(QStringLiteral("qrlSituacao_Atual"), {2, 41, 40, 5}, QStringLiteral("Situação Atual")).setBold(true);
    // The row labels take the first 30 units and the four figures share the rest. With a printable
    // width of 190 each column gets 40: they start at 30, 70, 110 and 150, and the 2 units taken
    // off each item keep neighbours apart.
    const double coluna = (largura - 30) / 4;
    // These headings contain accents and are decoded as UTF-8; the item names are plain ASCII, for
    // which Latin-1 is enough.
    const char *colunas[] = {"Quantidade", "Título Saldo", "Juros Saldo", "Multa Saldo"};
    const char *nomes[] = {"qrlQuantidade", "qrlTitulo_Saldo", "qrlJuros_Saldo", "qrlMulta_Saldo"};
    for (int i = 0; i < 4; ++i)
        titulo.addText(QString::fromLatin1(nomes[i]), {30 + i * coluna, 46, coluna - 2, 5}, QString::fromUtf8(colunas[i]))
            .setBold(true)
            .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titulo.addText(QStringLiteral("qrlA_Vencer"), {2, 52, 28, 5}, QStringLiteral("À Vencer:")).setBold(true);
    titulo.addText(QStringLiteral("qrlEm_Atraso"), {2, 58, 28, 5}, QStringLiteral("Em Atraso:")).setBold(true);
    // Item names are put together from a figure and a row, for example "qrlTitulo_Saldo_" and
    // "Em_Atraso". Preparar_Dados() composes the same names to fill them, so a change here, even
    // of upper or lower case, has to be made there too.
    const char *linhas[] = {"a_Vencer", "Em_Atraso"};
    const char *valores[] = {"qrlQtde_Titulos_", "qrlTitulo_Saldo_", "qrlJuros_Saldo_", "qrlMulta_Saldo_"};
    // Row 0 lies at 52 and row 1 at 58, level with the labels "À Vencer:" and "Em Atraso:" above.
    // The order of linhas must match those labels.
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 4; ++i)
            titulo.addText(QString::fromLatin1(valores[i]) + QString::fromLatin1(linhas[l]), {30 + i * coluna, 52.0 + l * 6, coluna - 2, 5})
                .setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Column headings of the entries.
    titulo.addText(QStringLiteral("qrlData"), {0, 68, 22, 5}, QStringLiteral("Data")).setBold(true);
    titulo.addText(QStringLiteral("qrlObservacao"), {24, 68, largura - 60, 5}, QStringLiteral("Observação")).setBold(true);
    titulo.addText(QStringLiteral("qrlVlr_Devido"), {largura - 34, 68, 34, 5}, QStringLiteral("Vlr. Devido na Data"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titulo.addHorizontalLine(QStringLiteral("qrsLinha"), 0, 73.5, largura);

    // The fields repeat the horizontal positions of the column headings: date at 0, observation at
    // 24, amount in the last 34 units. Move a heading and its field together.
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrdbData_do_Historico"), {0, 0, 22, 5}, QStringLiteral("Data_do_Historico"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // A long observation wraps within its column and the item grows downwards from its height of
    // 5, so the text is not cut off.
    detalhe.addField(QStringLiteral("qrdbObservacao"), {24, 0, largura - 60, 5}, QStringLiteral("Observacao"))
        .setWordWrap(true)
        .setAutoStretch(true);
    detalhe.addField(QStringLiteral("qrdbValor_Total_Devido_na_Data"), {largura - 34, 0, 34, 5}, QStringLiteral("Valor_Total_Devido_na_Data"))
        .setDisplayFormat(Valor)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1, 15, 4}, QStringLiteral("Página:")).setAlignment(Qt::AlignRight);
    rodape.addText(QStringLiteral("qrlNumero_Pagina"), {largura - 14, 1, 14, 4}).setPageNumber(QStringLiteral("%1"));
}

// Gives the root held in the first entry, or an empty text when the dataset is closed or has no
// rows. The first entry speaks for all of them, so the list is expected to hold a single root.
QString TrptPG_Terceiro_Historico_Financeiro::Raiz_do_CNPJ()
{
    if (!cdsHistorico.active() || cdsHistorico.isEmpty())
        return {};
    // Reading the first row moves the cursor; the bookmark puts it back, so the caller's position
    // in cdsHistorico survives.
    const vx::Bookmark atual = cdsHistorico.bookmark();
    cdsHistorico.first();
    const QString raiz = cdsHistorico.fieldByName(QStringLiteral("Raiz_do_CNPJ"))->asString().trimmed();
    cdsHistorico.gotoBookmark(atual);
    return raiz;
}

void TrptPG_Terceiro_Historico_Financeiro::Preparar_Dados()
{
    const QString raiz = Raiz_do_CNPJ();
    // Branches share the first eight digits, so 12345678000195 and 12345678000276 both match root
    // 12345678. Of several matches in the current company, the one with the lowest ID_Terceiro
    // lends its names to the heading.
    const Vetor_Dinamico_Padrao cliente = Select_Generico_Linha_Geral(
        QStringLiteral("Select Top 1 Nome_Fantasia, Razao_Social  From PG_Terceiro  Where ID_Empresa = %1"
                       "   and Left(CNPJ_CPF, 8) = %2  Order By ID_Terceiro")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(raiz)));
    // value() yields an empty text for a missing column, so a root without a match in this company
    // prints blank names.
    Nome_Fantasia_Cliente = cliente.value(0).trimmed();
    Razao_Social_Cliente = cliente.value(1).trimmed();

    // The open titles of the root in every company, with some balance left: due before today
    // they are overdue, from today on they fall due. One reply row holds both.
    const Vetor_Dinamico_Padrao r = Select_Generico_Linha_Geral(
        QStringLiteral("Select Sum(Case When T.Data_Vencimento < %2 Then 1 Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento < %2 Then IsNull(T.Titulo_Saldo, 0) Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento < %2 Then IsNull(T.Juros_Saldo, 0) Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento < %2 Then IsNull(T.Multa_Saldo, 0) Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento >= %2 Then 1 Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento >= %2 Then IsNull(T.Titulo_Saldo, 0) Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento >= %2 Then IsNull(T.Juros_Saldo, 0) Else 0 End),"
                       "       Sum(Case When T.Data_Vencimento >= %2 Then IsNull(T.Multa_Saldo, 0) Else 0 End)"
                       "  From FI_Titulo T  Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
                       "  Where Left(P.CNPJ_CPF, 8) = %1"
                       "    and T.ID_Especie_Titulo In (1, 2, 3, 8)"
                       "    and T.ID_Status_Titulo = 1"
                       "    and (IsNull(T.Titulo_Saldo, 0) > 0 or IsNull(T.Juros_Saldo, 0) > 0 or IsNull(T.Multa_Saldo, 0) > 0)")
            .arg(vx::sqlText(raiz), vx::sqlDate(vx::today())));
    // In SQL a Sum over no rows is Null, not 0. An empty text therefore counts as 0 here: toInt()
    // gives that by itself, while the amounts need the explicit test before strToDecimal().
    auto quantidade = [&](int i) { return r.value(i).trimmed().toInt(); };
    auto valor = [&](int i) { return r.value(i).trimmed().isEmpty() ? vx::Decimal(0) : vx::strToDecimal(r.value(i)); };
    // The indexes follow the select list: 0 to 3 are the overdue count, principal, interest and
    // fine, 4 to 7 the same for titles still to fall due. A column added to the select shifts
    // them. A title without a due date adds to neither half, because a comparison with Null is not
    // true.
    Qtde_Titulos_em_Atraso = quantidade(0);
    Titulo_Saldo_Em_Atraso = valor(1);
    Juros_Saldo_Em_Atraso = valor(2);
    Multa_Saldo_em_Atraso = valor(3);
    Qtde_Titulos_a_Vencer = quantidade(4);
    Titulo_Saldo_a_Vencer = valor(5);
    Juros_Saldo_a_Vencer = valor(6);
    Multa_Saldo_a_Vencer = valor(7);

    Band &t = qrpHistorico_Financeiro.titleBand();
    t.text(QStringLiteral("qrlData_Emissao")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    t.text(QStringLiteral("qrlNome_Responsavel")).setText(Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed());
    t.text(QStringLiteral("qrlRaiz_CNPJ")).setText(QStringLiteral("Raiz CNPJ: ") + raiz);
    t.text(QStringLiteral("qrlNome_Fantasia_Cliente")).setText(Nome_Fantasia_Cliente);
    t.text(QStringLiteral("qrlRazao_Social_Cliente")).setText(Razao_Social_Cliente);
    // Fills one row of the current situation. With the suffix "a_Vencer" and a count of 3, the
    // item qrlQtde_Titulos_a_Vencer shows "3 Título(s)", and the three balances go through the
    // shared mask.
    auto linha = [&](const char *sufixo, int qtde, const vx::Decimal &titulo, const vx::Decimal &juros, const vx::Decimal &multa) {
        const QString s = QString::fromLatin1(sufixo);
        t.text(QStringLiteral("qrlQtde_Titulos_") + s).setText(QString::number(qtde) + QStringLiteral(" Título(s)"));
        t.text(QStringLiteral("qrlTitulo_Saldo_") + s).setText(vx::formatFloat(Valor, titulo));
        t.text(QStringLiteral("qrlJuros_Saldo_") + s).setText(vx::formatFloat(Valor, juros));
        t.text(QStringLiteral("qrlMulta_Saldo_") + s).setText(vx::formatFloat(Valor, multa));
    };
    linha("a_Vencer", Qtde_Titulos_a_Vencer, Titulo_Saldo_a_Vencer, Juros_Saldo_a_Vencer, Multa_Saldo_a_Vencer);
    linha("Em_Atraso", Qtde_Titulos_em_Atraso, Titulo_Saldo_Em_Atraso, Juros_Saldo_Em_Atraso, Multa_Saldo_em_Atraso);
}

PageModel TrptPG_Terceiro_Historico_Financeiro::Paginas()
{
    return qrpHistorico_Financeiro.layout();
}

void TrptPG_Terceiro_Historico_Financeiro::Visualizar()
{
    // The title texts are fixed values, not expressions evaluated while printing, so they have to
    // be refreshed before the preview lays out the report. Each call reads the balances anew.
    Preparar_Dados();
    preview(qrpHistorico_Financeiro, owner_);
}
