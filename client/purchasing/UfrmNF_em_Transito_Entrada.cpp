/*
 * Lists the stock lots whose supplier invoice is still waiting for its receipt to be completed.
 * The constructor strips the standard register window down to its table page and print button,
 * declares the columns and then opens the select that Sentenca builds for the current company. The
 * same dataset feeds the grid, the sort by title click and the printed report, and it is closed
 * when the window really closes.
 */
#include "client/purchasing/UfrmNF_em_Transito_Entrada.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/purchasing/UrptNF_em_Transito_Entrada.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTabWidget>
#include <QToolButton>

TfrmNF_em_Transito_Entrada::TfrmNF_em_Transito_Entrada(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmNF_em_Transito_Entrada"));
    setWindowTitle(QStringLiteral("Notas Fiscais em Trânsito de Entrada"));
    resize(1200, 560);
    // These buttons belong to the base window. The class also overrides the include, delete and
    // change handlers with empty bodies, so a call that reaches them some other way changes
    // nothing.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    Atalhos_Somente_Habilitados = true;

    using FT = vx::FieldType;
    auto form = Formulario(cdsCE_Lote);
    form.field({"Nome_Fantasia", "Fornecedor", FT::String, 20});
    form.field({"Pedido_de_Compra", "Ped. Compra", FT::String, 12});
    form.field({"Data_Emissao_NF_Recebimento", "Emissão", FT::DateTime});
    form.field({"Data_Entrada_Lote", "Data Entrada", FT::DateTime});
    // This column does not come from the select: onCalcFields fills it for each row from the
    // invoice series and number. Both source fields must therefore stay declared below, though
    // hidden.
    cdsCE_Lote.addCalculatedField(QStringLiteral("Numero_de_Nota_Fiscal"), FT::String, 16)->setDisplayLabel(QStringLiteral("Nota Fiscal"));
    form.field({"Numero_de_Lote", "Lote", FT::String, 14});
    form.field({"Descricao_Lote", "Descrição Lote", FT::String, 200});
    form.field({"Quantidade_Lote", "Qtde. Lote", FT::BCD})->setDisplayFormat(QStringLiteral("0.000"));
    form.field({"Status_do_Recebimento", "Status Recebimento", FT::String, 30});
    form.field({"Serie_NF_Recebimento", "Série", FT::String, 5, vx::Hidden});
    // Each name serves as both field name and label, since a hidden column shows no title.
    for (const char *oculto : {"ID_Empresa", "ID_Lote", "Nota_Fiscal_Recebimento", "ID_Fornecedor"})
        form.field({oculto, oculto, FT::Integer, 0, vx::Hidden});
    form.field({"Serie_Lote", "Serie_Lote", FT::String, 1, vx::Hidden});
    // Joins the trimmed series, a hyphen and the invoice number padded to a width of 6. It writes
    // only the calculated field, so the stored values keep their own types for sorting.
    cdsCE_Lote.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Numero_de_Nota_Fiscal"))
            ->setAsString(ds.fieldByName(QStringLiteral("Serie_NF_Recebimento"))->asString().trimmed() + QLatin1Char('-')
                          + Preencher_Zeros_Esquerda(ds.fieldByName(QStringLiteral("Nota_Fiscal_Recebimento"))->asString(), 6));
    };
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    // Opening comes last because the fields and the calculation handler must be in place before
    // rows arrive.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"), Sentenca(frmMain->Empresa_Atual), Somente_Mensagem_Padrao);
}

QString TfrmNF_em_Transito_Entrada::Sentenca(int ID_Empresa)
{
    // The receipts of the lot's invoice: the lot on one of their items, the invoice's number and
    // issue date.
    const QString itens = QStringLiteral(" From CO_Recebimento R Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = R.ID_Recebimento");
    // Ties a receipt to the lot by company, lot series and number, and also by invoice number and
    // issue date. It opens with Where, so whatever follows it in the select must continue with
    // "and".
    const QString do_lote = QStringLiteral(
        " Where R.ID_Empresa = A.ID_Empresa and RI.Controle_Lote_Serie_Lote = A.Serie_Lote and RI.Controle_Lote_ID_Lote = A.ID_Lote"
        " and R.Nota_Fiscal_Receb = A.Nota_Fiscal_Recebimento and R.Data_Emissao_NF_Receb = A.Data_Emissao_NF_Recebimento");
    // Markers %2 and %3 appear twice, so the status column and the Not Exists test look at the
    // same receipts. A lot with receipts 10 (status 4) and 12 (status 1) shows the status of 10,
    // the lowest number; one more receipt in status 2 removes the lot from the list. IsNull on the
    // subgroup keeps product types without one, because a null compared with Not In would drop the
    // row. The Left Join keeps lots whose supplier is not found.
    return QStringLiteral(
               "Select A.ID_Empresa, A.Serie_Lote, A.ID_Lote, A.ID_Fornecedor, A.Serie_NF_Recebimento, A.Nota_Fiscal_Recebimento,"
               " A.Data_Emissao_NF_Recebimento, A.Data_Entrada_Lote, A.Descricao_Lote, A.Quantidade_Lote,"
               " RTrim(LTrim(A.Serie_Lote)) + Cast(%1 as varchar(12)) as Numero_de_Lote,"
               " IsNull((Select Top 1 S.Descricao_Status_Recebimento%2"
               " Inner Join CO_Status_Recebimento S On S.ID_Status_Recebimento = R.ID_Status_Recebimento%3"
               " and R.ID_Status_Recebimento In (1, 4) Order By R.ID_Recebimento), 'Não Efetuado') as Status_do_Recebimento,"
               " T.Nome_Fantasia, Cast(%4 as varchar(12)) + '/' + Cast(%5 as varchar(12)) as Pedido_de_Compra"
               " From CE_Lote A"
               " Inner Join CE_Produto P On P.ID_Produto = A.ID_Produto"
               " Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
               " Inner Join PG_Entrada_Saida E On E.ID_Empresa = A.ID_Empresa and E.ID_Entrada_Saida = A.ID_Operacao_Entrada"
               " Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Fornecedor"
               " Where A.ID_Empresa = %6 and E.ID_CE_Tipo_Movimento > 0 and IsNull(TP.ID_SubGrupo_Produto, 0) Not In (7, 8)"
               " and A.Nota_Fiscal_Recebimento > 0 and A.Serie_NF_Recebimento Not In ('OP', 'OS')"
               " and A.Data_Entrada_Lote >= GetDate() - 30"
               " and Not Exists (Select 1%2%3 and R.ID_Status_Recebimento = 2)"
               " Order By A.Data_Entrada_Lote, A.Data_Emissao_NF_Recebimento, A.Serie_NF_Recebimento, A.Nota_Fiscal_Recebimento")
        .arg(Zeros_a_Esquerda_SQL(QStringLiteral("A.ID_Lote"), 6), itens, do_lote, Zeros_a_Esquerda_SQL(QStringLiteral("A.ID_Pedido_Compra"), 6),
             Zeros_a_Esquerda_SQL(QStringLiteral("A.ID_Pedido_Compra_Item"), 2), vx::sqlNumber(ID_Empresa));
}

// The table page is selected after the base has done its own showing, so this choice is the one
// that stands; the form page has no visible tab to go back from.
void TfrmNF_em_Transito_Entrada::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmNF_em_Transito_Entrada::FormClose(bool &Fechar)
{
    // The base may refuse the closing through Fechar, so the rows are released only after it has
    // answered.
    TfrmPadraoCadastro::FormClose(Fechar);
    if (Fechar)
        cdsCE_Lote.close();
}

void TfrmNF_em_Transito_Entrada::DBGPadraoTitleClick(vx::Field *Column)
{
    // The invoice column is calculated, so the sort uses the two stored fields behind it. The
    // number is an integer there, which puts 99 before 100 within a series.
    if (Column && Column->fieldName() == QLatin1String("Numero_de_Nota_Fiscal"))
        cdsCE_Lote.setIndexFieldNames(QStringLiteral("Serie_NF_Recebimento;Nota_Fiscal_Recebimento"));
    else
        TfrmPadraoCadastro::DBGPadraoTitleClick(Column);
}

void TfrmNF_em_Transito_Entrada::btnImprimirClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Impressão das Notas Fiscais em Trâbnsito de Entrada?")))
        return;
    TrptNF_em_Transito_Entrada relatorio;
    // The report reads through a cursor cloned from the grid's dataset instead of running the
    // select again. The report object is local, so it is destroyed with its cursor when this
    // method returns.
    relatorio.cdsRelatorio.cloneCursor(cdsCE_Lote);
    relatorio.Visualizar(this);
}

void registerWindows_UfrmNF_em_Transito_Entrada()
{
    vx::registerWindow<TfrmNF_em_Transito_Entrada>(QStringLiteral("TfrmNF_em_Transito_Entrada"));
}
