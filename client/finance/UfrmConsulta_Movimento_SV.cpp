/*
 * Shows, for one funding request, the movement lines recorded against it and lets the user go on
 * to the movement behind a row. The constructor builds the whole window and the empty grid without
 * running a query, because the request's id arrives later, as a property set by the opener.
 * Showing the window runs FormShow, which takes that id and then fills the dataset the grid reads
 * through its data source. A double click reads the movement id from the current row and passes it
 * to the next window in the same way.
 */
#include "client/finance/UfrmConsulta_Movimento_SV.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmConsulta_Movimento_SV::TfrmConsulta_Movimento_SV(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Movimento_SV"));
    setWindowTitle(QStringLiteral("Movimentos da Solicitação de Verba"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(800, 500);
    using FT = vx::FieldType;
    // The connection and provider are fixed here, while the select text is supplied later by
    // FormShow.
    cdsFI_Movimento_Item_SV.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item_SV"));
    // Declaring the fields now lets the display formats be set before a select has run. The names
    // must stay equal to the column names of the select in FormShow.
    vx::declareFields(cdsFI_Movimento_Item_SV, {{"ID_Movimento", "Movimento", FT::Integer},
                                                {"Data_do_Movimento", "Data", FT::Date},
                                                {"SV_Valor_Pago", "Valor Pago", FT::BCD},
                                                {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                                                {"Descr_Conta", "Conta", FT::String, 50},
                                                {"Descr_Conta_Grupo", "Grupo", FT::String, 50}});
    cdsFI_Movimento_Item_SV.fieldByName(QStringLiteral("SV_Valor_Pago"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    cdsFI_Movimento_Item_SV.fieldByName(QStringLiteral("Data_do_Movimento"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsFI_Movimento_Item_SV.setDataSet(&cdsFI_Movimento_Item_SV);
    dsFI_Movimento_Item_SV.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto dados = form.group(QStringLiteral("gbSolicitacao_Verba"), QStringLiteral("Solicitação de Verba"));
    // The captions carry accents and are decoded as UTF-8. The object names are plain ASCII, so
    // Latin-1 is enough for them.
    const auto texto = [](vx::FormBuilder &linha, const char *legenda, const char *nome) {
        QLineEdit *e = linha.field<QLineEdit>(QString::fromUtf8(legenda), QString::fromLatin1(nome));
        e->setReadOnly(true);
        return e;
    };
    auto l1 = dados.row();
    edtSolicitacao_Verba = texto(l1, "Solicitação", "edtSolicitacao_Verba");
    edtData_de_Previsao = texto(l1, "Data de Previsão", "edtData_de_Previsao");
    edtStatus_SV = texto(l1, "Status", "edtStatus_SV");
    auto l2 = dados.row();
    edtDescricao_Geral_SV = texto(l2, "Descrição Geral", "edtDescricao_Geral_SV");
    edtObservacao = texto(l2, "Observação", "edtObservacao");
    auto l3 = dados.row();
    edtValor_Total_Solicitado = texto(l3, "Total Solicitado", "edtValor_Total_Solicitado");
    edtValor_Total_Aprovado = texto(l3, "Total Aprovado", "edtValor_Total_Aprovado");
    edtValor_Total_Pago = texto(l3, "Total Pago", "edtValor_Total_Pago");
    auto baixas = form.group(QStringLiteral("gbBaixas_Cancelamentos"), QStringLiteral("Baixas / Cancelamentos"));
    dbgBaixas_Cancelamentos = baixas.add(QStringLiteral("dbgBaixas_Cancelamentos"), new vx::DBGrid(&dsFI_Movimento_Item_SV), QString());
    dbgBaixas_Cancelamentos->setReadOnly(true);
    dbgBaixas_Cancelamentos->onDoubleClick = [this] { vx::guarded([this] { dbgBaixas_CancelamentosDblClick(); }); };
}

void TfrmConsulta_Movimento_SV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Skipping it keeps the rows and the current position; a show made by the program
    // loads again.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmConsulta_Movimento_SV::FormShow()
{
    // This has to precede the select, which embeds the id in its text. If nobody set the property,
    // the field keeps its initial 0 and the select looks for request 0.
    vx::takeProperty(this, "ID_Solicitacao_Verba_Selecionada", ID_Solicitacao_Verba_Selecionada);
    // The joins are inner ones, so a payment line appears only if its item, movement, company,
    // account and account group all exist. Items and accounts are matched on two keys each. A
    // movement that paid the request in two lines gives two rows with the same ID_Movimento.
    Reabrir_Tabela(cdsFI_Movimento_Item_SV,
                   QStringLiteral("Select X.ID_Movimento, M.Data_do_Movimento, X.SV_Valor_Pago, E.Nome_Fantasia_Empresa, K.Descr_Conta, G.Descr_Conta_Grupo"
                                  "  From FI_Movimento_Item_SV X"
                                  "  Inner Join FI_Movimento_Item I On I.ID_Movimento = X.ID_Movimento and I.ID_Movimento_Item = X.ID_Movimento_Item"
                                  "  Inner Join FI_Movimento M On M.ID_Movimento = X.ID_Movimento"
                                  "  Inner Join PG_Empresa E On E.ID_Empresa = I.ID_Empresa"
                                  "  Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
                                  "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                                  "  Where X.ID_Solicitacao_Verba = %1  Order By M.Data_do_Movimento, X.ID_Movimento")
                       .arg(vx::sqlNumber(ID_Solicitacao_Verba_Selecionada)));
    cdsFI_Movimento_Item_SV.first();
}

void TfrmConsulta_Movimento_SV::dbgBaixas_CancelamentosDblClick()
{
    // The test comes before the field is read, since an empty grid has no current row to take an
    // id from.
    if (!cdsFI_Movimento_Item_SV.active() || cdsFI_Movimento_Item_SV.isEmpty()) {
        vx::information(QStringLiteral("Selecione uma Solicitação de Verba para Exibir sua Movimentação!"));
        return;
    }
    const int movimento = int(cdsFI_Movimento_Item_SV.fieldByName(QStringLiteral("ID_Movimento"))->asInteger());
    if (movimento < 1)
        return;
    // The id is captured by value, so the callback does not depend on where the dataset stands
    // when it runs. The property name must match the public field of the window being opened.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Financeiro"), this,
                                        [movimento](QWidget &w) { w.setProperty("ID_Movimento", movimento); });
}

void registerWindows_UfrmConsulta_Movimento_SV()
{
    // The registry key is the string other windows pass to open, so changing it means changing the
    // callers too.
    vx::registerWindow<TfrmConsulta_Movimento_SV>(QStringLiteral("TfrmConsulta_Movimento_SV"));
}
