/*
 * Lists the current company's receipts in one fixed status, using TfrmPadraoCadastro with its
 * editing controls hidden. The constructor declares the columns and then opens the dataset with
 * the select from rdSentenca. A double click passes the row's receipt id to the divergence window
 * and afterwards runs the select again.
 */
#include "client/purchasing/UfrmRecebimentos_Divergentes.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int kRD_Status_Divergente = 4;

// The left joins keep a receipt in the list even when its supplier or payment condition has no
// matching row; those columns are then null. The company is the one current when the text is
// built, in the constructor.
QString rdSentenca()
{
    return QStringLiteral("Select A.ID_Recebimento, B.Razao_Social, A.Data_Emissao_NF_Receb, A.Serie_Nota_Fiscal_Receb, A.Nota_Fiscal_Receb,"
                          " C.Descricao_Resu_Cond_Pagto, A.Valor_Total_NF_Receb, A.Perc_Despesa_Financeira"
                          "  From CO_Recebimento A"
                          "  Left Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                          "  Left Join PG_Condicao_Pagamento C On C.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento"
                          "  Where A.ID_Empresa = %1    and A.ID_Status_Recebimento = %2")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(kRD_Status_Divergente));
}

} // namespace

TfrmRecebimentos_Divergentes::TfrmRecebimentos_Divergentes(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmRecebimentos_Divergentes"));
    setWindowTitle(QStringLiteral("Recebimentos Divergentes Aguardando Liberação"));
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    Somente_Listagem = true;
    using FT = vx::FieldType;
    // The field names have to match the columns of rdSentenca, and they are declared before
    // Abrir_Cadastro opens the dataset.
    auto form = Formulario(cdsRecebimentos_Divergentes);
    form.field({"ID_Recebimento", "Recebimento", FT::Integer});
    form.field({"Razao_Social", "Fornecedor", FT::String});
    form.field({"Data_Emissao_NF_Receb", "Emissão NF", FT::Date});
    form.field({"Serie_Nota_Fiscal_Receb", "Série NF", FT::String});
    form.field({"Nota_Fiscal_Receb", "NF", FT::Integer});
    form.field({"Descricao_Resu_Cond_Pagto", "Cond. Pagto", FT::String});
    form.field({"Valor_Total_NF_Receb", "Total NF", FT::BCD})->setDisplayFormat(QStringLiteral("#####0.00"));
    form.field({"Perc_Despesa_Financeira", "Desp. Fin.(%)", FT::BCD})->setDisplayFormat(QStringLiteral("#####0.00"));
    // Hides the tab but leaves the page in pcPadrao, so the indexes of the other pages do not
    // change.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"), rdSentenca());
}

void TfrmRecebimentos_Divergentes::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Done after the inherited FormShow, so the list is in front whichever page that call leaves
    // current.
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmRecebimentos_Divergentes::DBGPadraoDblClick()
{
    if (cdsRecebimentos_Divergentes.isEmpty())
        return;
    // Copied out of the dataset before the other window opens. The lambda captures it by
    // reference, so it has to run before this method returns.
    const int recebimento = int(cdsRecebimentos_Divergentes.fieldByName(QStringLiteral("ID_Recebimento"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Divergencia"), this,
                                        [&](QWidget &w) { w.setProperty("ID_Recebimento", recebimento); });
    // The receipt's status may have been changed in the other window, and a row that has left the
    // divergent status must drop out of the list.
    Reabrir_Tabela(cdsRecebimentos_Divergentes, Sentenca_SQL_Atual);
    pcPadrao->setCurrentWidget(tbsTabela);
}

void registerWindows_UfrmRecebimentos_Divergentes()
{
    vx::registerWindow<TfrmRecebimentos_Divergentes>(QStringLiteral("TfrmRecebimentos_Divergentes"));
}
