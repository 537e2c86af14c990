/*
 * Prints the lots of one supplier invoice as a receipt form with room for handwriting. The
 * constructor lays out the bands and connects the dataset; Selecionar_Nota_Fiscal then builds one
 * set of conditions, uses it for both the weight total and the lot select, and stores the header
 * values in public fields. The header reads those fields only as a page prints, so they can be
 * filled after construction. Visualizar comes last and opens the preview only if the select
 * brought rows.
 */
#include "client/stock/UrptCE_Emissao_Registro_Entrada.h"

#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

// The columns of the lot list, left to right: name, head, width (mm), right-aligned.
struct ColunaRegistro {
    const char *campo; // empty: written by hand
    const char *titulo;
    double largura;
    bool direita;
};
// The widths add up to 18 + 58 + 28 + 22 + 24 + 20 + 20 = 190 mm, which is the 210 mm of portrait
// A4 less the two 10 mm margins set in the constructor. A change to one width must be made good in
// another, or the grid no longer fills the printable width.
const ColunaRegistro kColunasRegistro[] = {
    {"Numero_Lote", "Lote", 18, false},
    {"Descricao_Lote", "Descrição", 58, false},
    {"Numero_Lote_Fornecedor", "Lote Fornecedor", 28, false},
    {"Volume_da_Usina_Mat_Terceiros", "Vol. Usina", 22, false},
    {"Quantidade_Lote", "Peso Liq. NF", 24, true},
    {"", "Bruto Etq.", 20, true},
    {"", "Bruto Real", 20, true},
};
constexpr double kLinhaRegistro = 5; // a text line, mm

// A box over the whole width with a rule between each two columns; the left edge of each
// column comes back in Esquerdas.
void gradeRegistro(Band &band, const QString &prefixo, double altura, std::vector<double> &Esquerdas)
{
    // x runs along the column edges: 0, 18, 76, 104, 126, 150, 170, and ends at 190 as the width
    // of the box. The first column draws no rule, since the box already has its left side there;
    // the rules are therefore numbered from 2 to 7.
    double x = 0;
    Esquerdas.clear();
    for (const ColunaRegistro &c : kColunasRegistro) {
        Esquerdas.push_back(x);
        if (x > 0)
            band.addVerticalLine(prefixo + QStringLiteral("Divisao") + QString::number(Esquerdas.size()), x, 0, altura);
        x += c.largura;
    }
    band.addBox(prefixo + QStringLiteral("Borda"), {0, 0, x, altura});
}

} // namespace

TrptCE_Emissao_Registro_Entrada::TrptCE_Emissao_Registro_Entrada(QWidget *owner)
    : cdsCE_Emissao_Registro_Entrada(QStringLiteral("cdsCE_Emissao_Registro_Entrada")), owner_(owner),
      rows_(cdsCE_Emissao_Registro_Entrada)
{
    // The provider is named once here; the statement it is to run follows in
    // Selecionar_Nota_Fiscal.
    cdsCE_Emissao_Registro_Entrada.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"));

    Report &r = qrptCE_Emissao_Registro_Entrada;
    r.setTitle(QStringLiteral("Emissão de Registros de Entrada"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // Set before printableRect is read, because largura and the positions derived from it depend
    // on the margins.
    r.pageSetup().margins = QMarginsF(10, 10, 10, 10);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    const double meio = largura / 2;

    // ---- Banda_Cabecalho: the company, the title and the invoice, on every page.
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(29);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 6}).setFontSize(11).setBold(true).setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 7, largura, 6}, QStringLiteral("Registros de Entrada"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlProprietario_Lote"), {0, 15, largura / 3, kLinhaRegistro});
    cabecalho.addText(QStringLiteral("qrlFornecedor_Lote"), {largura / 3, 15, largura * 2 / 3, kLinhaRegistro});
    cabecalho.addText(QStringLiteral("qrlData_Emissao"), {0, 21, largura / 3, kLinhaRegistro});
    cabecalho.addText(QStringLiteral("qrlNota_Fiscal"), {largura / 3, 21, largura / 3, kLinhaRegistro});
    cabecalho.addText(QStringLiteral("qrlPEso_Total_Liquido"), {largura * 2 / 3, 21, largura / 3, kLinhaRegistro}).setAlignment(Qt::AlignRight);
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 27.5, largura);
    // The labels take the public fields as the page prints.
    cabecalho.beforePrint = [this](BandEvent &e) {
        // Company name and user are taken from the main window at print time, while the other
        // labels come from the fields of this class.
        e.band.text(QStringLiteral("qrlEmpresa")).setText(frmMain->Nome_Empresa_Atual);
        e.band.text(QStringLiteral("qrlProprietario_Lote")).setText(QStringLiteral("Proprietário Lote: ") + Proprietario_Lote.trimmed());
        e.band.text(QStringLiteral("qrlFornecedor_Lote")).setText(QStringLiteral("Fornecedor: ") + Fornecedor_Lote.trimmed());
        e.band.text(QStringLiteral("qrlData_Emissao"))
            .setText(QStringLiteral("Data Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Data_Emissao_NF_Recebimento));
        e.band.text(QStringLiteral("qrlNota_Fiscal")).setText(QStringLiteral("Nota Fiscal: ") + Nota_Fiscal);
        e.band.text(QStringLiteral("qrlPEso_Total_Liquido"))
            .setText(QStringLiteral("Peso Total Líquido: ") + vx::formatFloat(QStringLiteral("#,###,##0.000"), Peso_Total));
    };

    // ---- Banda_Titulo: the column heads, boxed.
    std::vector<double> esquerdas;
    Band &titulo = r.titleBand();
    titulo.setHeight(6);
    // Heads and lots are drawn by the same function from the same table, so their vertical rules
    // meet. Each call refills esquerdas with the same edges.
    gradeRegistro(titulo, QStringLiteral("qrsTitulo"), 6, esquerdas);
    for (std::size_t i = 0; i < std::size(kColunasRegistro); ++i) {
        const ColunaRegistro &c = kColunasRegistro[i];
        // Text keeps 1 mm clear of the rule on either side: the second column starts at 18 and is
        // 58 wide, so its text starts at 19 and is 56 wide.
        titulo.addText(QStringLiteral("qrlTitulo_") + QString::number(i + 1), {esquerdas[i] + 1, 0.5, c.largura - 2, kLinhaRegistro},
                       QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    // ---- Banda_Detalhe: one lot, twice a line high so that the gross weights can be written in.
    Band &detalhe = r.detail();
    detalhe.setHeight(2 * kLinhaRegistro);
    gradeRegistro(detalhe, QStringLiteral("qrsDetalhe"), 2 * kLinhaRegistro, esquerdas);
    for (std::size_t i = 0; i < std::size(kColunasRegistro); ++i) {
        const ColunaRegistro &c = kColunasRegistro[i];
        // The two gross-weight columns have no field name. They get their place in the grid but no
        // field, which leaves the space free for writing.
        if (!*c.campo)
            continue;
        TextItem &campo = detalhe.addField(QStringLiteral("qrdb") + QString::fromLatin1(c.campo),
                                           {esquerdas[i] + 1, 0, c.largura - 2, 2 * kLinhaRegistro}, QString::fromLatin1(c.campo));
        campo.setAlignment((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Right alignment doubles as the mark of a numeric column here. Of the columns with a
        // field, only Quantidade_Lote has it.
        if (c.direita)
            campo.setDisplayFormat(QStringLiteral("###,##0.000"));
    }

    // ---- Banda_Totalizadora: check list, signatures and the status legend, after the last lot.
    Band &resumo = r.summary();
    // Must hold the lowest text below, which starts at 88 and is 5 high, thus ending at 93 mm.
    resumo.setHeight(96);
    // Places a label by name and position. At x = 0 it is half the page wide, so it stops where a
    // second label on the same line begins; further right it runs to the page edge. With a width
    // of 190, both halves measure 95 mm.
    const auto texto = [&](const char *nome, double x, double y, const char *conteudo, bool negrito = false) {
        resumo.addText(QString::fromLatin1(nome), {x, y, (x > 0 ? largura - x : meio), kLinhaRegistro}, QString::fromUtf8(conteudo)).setBold(negrito);
    };
    texto("qrlLista_Verificacao", 0, 2, "Lista de Verificação Visual", true);
    resumo.addHorizontalLine(QStringLiteral("linLista_Verificacao"), 0, 8, largura);
    texto("qrlEstrado", 0, 10, "Estrado");
    texto("qrlEmbalagem", meio, 10, "Embalagem");
    texto("qrlIdentificacao", 0, 16, "Identificação");
    texto("qrlOutros", 0, 22, "Outros");
    texto("qrlAmassamento", meio, 22, "Amassamento");
    resumo.addHorizontalLine(QStringLiteral("linObservacao"), 0, 28, largura);
    texto("qrlObservacao", 0, 30, "Observação", true);
    texto("qrlRecebido_Por", 0, 44, "Recebido por", true);
    resumo.addHorizontalLine(QStringLiteral("linAssinaturas"), 0, 52, largura);
    texto("qrlDigitado_Por", 0, 54, "Digitado por:", true);
    texto("qrlProcesso_Estoque", meio, 54, "Processo Estoque", true);
    resumo.addHorizontalLine(QStringLiteral("linAssinatura_Digitado"), 0, 68, meio - 10);
    resumo.addHorizontalLine(QStringLiteral("linAssinatura_Processo"), meio, 68, meio - 10);
    texto("qrlNome_Data_Digitado", 0, 69, "Nome e Data");
    texto("qrlNome_Data_Processo", meio, 69, "Nome e Data");
    resumo.addHorizontalLine(QStringLiteral("linLegenda"), 0, 76, largura);
    texto("qrlLegenda", 0, 78, "Legenda - Status", true);
    texto("qrlLegenda_PEND", meio, 78, "PEND - Aguardando processamento e inclusão no estoque físico e fiscal");
    texto("qrlLegenda_PROC", meio, 83, "PROC - RE processada e incluída no estoque físico e fiscal");
    texto("qrlLegenda_CANC", meio, 88, "CANC - Cancelada");
    // Looks the items up by the names given just above, so renaming one means changing it here as
    // well. The smaller type is for the long legend lines, which have half the width.
    for (const char *legenda : {"qrlLegenda_PEND", "qrlLegenda_PROC", "qrlLegenda_CANC"})
        resumo.text(QString::fromLatin1(legenda)).setFontSize(7);

    // ---- Banda_Rodape: when, by whom and the page, on the last page too.
    Band &rodape = r.pageFooter();
    rodape.setHeight(8);
    rodape.addHorizontalLine(QStringLiteral("linRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 2, 14, kLinhaRegistro}, QStringLiteral("Emissão:"));
    rodape.addText(QStringLiteral("qrsData_Hora"), {14, 2, 34, kLinhaRegistro});
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {50, 2, largura - 100, kLinhaRegistro}).setAlignment(Qt::AlignHCenter);
    rodape.addText(QStringLiteral("qrlPagina_Titulo"), {largura - 30, 2, 14, kLinhaRegistro}, QStringLiteral("Página:"));
    rodape.addText(QStringLiteral("qrsPagina"), {largura - 16, 2, 16, kLinhaRegistro}).setPageNumber();
    // Runs for each footer printed, so the time and the user's description are fetched again on
    // each page.
    rodape.beforePrint = [](BandEvent &e) {
        e.band.text(QStringLiteral("qrsData_Hora")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
        e.band.text(QStringLiteral("qrlResponsavel_Impressao"))
            .setText(QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    };
}

// Loads one invoice and may be called again for another: the dataset, the total and the header
// fields are all replaced. Weight and rows come from two separate selects that share their
// conditions, so a new condition belongs in condicoes to keep them in step.
void TrptCE_Emissao_Registro_Entrada::Selecionar_Nota_Fiscal(int ID_Empresa, int ID_Fornecedor, const QDate &Data_Emissao,
                                                             const QString &Serie, const QString &Numero, bool Serie_Vazia_Exigida)
{
    const QString serie = Serie.trimmed();
    const QString numero = Numero.trimmed();
    // Starts with the bare company number because both selects end in "Where A.ID_Empresa = ".
    // Text put in front of it would break both statements. The date test spans the one day of
    // Data_Emissao, from sqlDate to sqlPeriodEnd.
    QString condicoes = vx::sqlNumber(ID_Empresa) + QStringLiteral("   and A.ID_Fornecedor = ") + vx::sqlNumber(ID_Fornecedor)
                        + QStringLiteral("   and A.Data_Emissao_NF_Recebimento Between ") + vx::sqlDate(Data_Emissao)
                        + QStringLiteral(" and ") + vx::sqlPeriodEnd(Data_Emissao);
    // Three cases: a given series must match; an empty one with Serie_Vazia_Exigida accepts null
    // or blank series only; an empty one without it adds no condition, so lots of different series
    // can come together.
    if (!serie.isEmpty())
        condicoes += QStringLiteral("   and A.Serie_NF_Recebimento = ") + vx::sqlText(serie);
    else if (Serie_Vazia_Exigida)
        condicoes += QStringLiteral("   and (A.Serie_NF_Recebimento Is Null or LTrim(RTrim(A.Serie_NF_Recebimento)) = '')");
    // The number goes into the select as a number, whatever text came.
    condicoes += QStringLiteral("   and A.Nota_Fiscal_Recebimento = ") + vx::sqlNumber(vx::strToInt(numero));

    // IsNull turns the sum over no lots, which SQL gives as null, into 0.
    const QString total = Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(Sum(Quantidade_Lote), 0) as Peso_Total  From CE_Lote A Where A.ID_Empresa = ") + condicoes);
    // An empty answer counts as zero and is not passed to the conversion.
    Peso_Total = total.trimmed().isEmpty() ? vx::Decimal() : vx::strToDecimal(total);

    // Numero_Lote is the series followed by the ID padded to six digits: series A with ID 1234
    // takes the last six of "000001234" and gives A001234. An ID of seven or more digits is used
    // whole, since Right would cut off its leading digits.
    Sentenca_SQL =
        QStringLiteral("Select RTrim(A.Serie_Lote) + Case When Len(Cast(A.ID_Lote As VarChar(10))) > 6 Then Cast(A.ID_Lote As VarChar(10))"
                       "   Else Right('00000' + Cast(A.ID_Lote As VarChar(10)), 6) End As Numero_Lote,"
                       " A.Descricao_Lote, A.Numero_Lote_Fornecedor, A.Volume_da_Usina_Mat_Terceiros, A.Quantidade_Lote,"
                       " A.ID_Fornecedor, A.Proprietario_Lote  From CE_Lote A  Where A.ID_Empresa = ")
        + condicoes;
    // The dataset is closed before the new text is set and opened after it, so the rows belong to
    // this invoice.
    cdsCE_Emissao_Registro_Entrada.close();
    cdsCE_Emissao_Registro_Entrada.setCommandText(Sentenca_SQL);
    cdsCE_Emissao_Registro_Entrada.open();

    // Cleared first, so an invoice without lots does not keep the names of the one before.
    Proprietario_Lote.clear();
    Fornecedor_Lote.clear();
    if (!cdsCE_Emissao_Registro_Entrada.isEmpty()) {
        cdsCE_Emissao_Registro_Entrada.first();
        // Owner and supplier are read from the first lot and stand for the whole invoice. The
        // conditions fix the supplier, but not the owner.
        Proprietario_Lote = Retornar_Nome_Fantasia_Terceiro(
            int(cdsCE_Emissao_Registro_Entrada.fieldByName(QStringLiteral("Proprietario_Lote"))->asInteger()));
        Fornecedor_Lote =
            Retornar_Nome_Fantasia_Terceiro(int(cdsCE_Emissao_Registro_Entrada.fieldByName(QStringLiteral("ID_Fornecedor"))->asInteger()));
    }
    Data_Emissao_NF_Recebimento = Data_Emissao;
    // The header text is made from the trimmed values: series "1" and number "1234" give
    // "1-001234".
    Nota_Fiscal = (serie.isEmpty() ? QString() : serie + QStringLiteral("-")) + Completar_Zeros_Esquerda(numero, 6);
}

bool TrptCE_Emissao_Registro_Entrada::Visualizar()
{
    // Covers a call before Selecionar_Nota_Fiscal as well as a select without rows; both end in
    // the message and false.
    if (!cdsCE_Emissao_Registro_Entrada.active() || cdsCE_Emissao_Registro_Entrada.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
        return false;
    }
    ReportPreview janela(qrptCE_Emissao_Registro_Entrada.layout(), owner_);
    // Maximised, the whole page in view (the preview's first zoom).
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // The preview window is a local object, so it has to be shown modally: the call returns once
    // the window is closed, and only then is it destroyed.
    vx::showModal(janela);
    return true;
}
