/*
 * Edits the outgoing invoices tied to one goods receipt, finding each invoice's series by query
 * instead of letting it be typed. The first show takes the receipt id and the permission, reads
 * the receipt's third party and loads the rows; Editar then switches between browsing and editing.
 * Entering a number looks up its series at once, and confirming repeats the lookup on all rows
 * before sending them, so one unmatched invoice holds back the batch. Buscar_Serie serves both
 * paths and needs Terceiro_ loaded first; Confirmando_ mutes the typing handler during
 * confirmation.
 */
#include "client/purchasing/UfrmCO_Recebimento_Retorno.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

namespace {

const QString kRR_Nao_Pertencem =
    QStringLiteral("As seguintes notas fiscais informadas não pertencem a este terceiro, ou o tipo de operação não confere: \r");

} // namespace

TfrmCO_Recebimento_Retorno::TfrmCO_Recebimento_Retorno(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Retorno"));
    setWindowTitle(QStringLiteral("Retorno Beneficiamento"));
    using FT = vx::FieldType;
    vx::declareFields(cdsCO_Recebimento_Retorno, {{"ID_Recebimento", "Recebimento", FT::Integer},
                                                  {"ID_Serie", "Série NF", FT::Integer},
                                                  {"ID_Nota_Fiscal", "NF", FT::Integer},
                                                  {"Valor_Mercadoria_Retorno", "Valor Merc. Retorno", FT::BCD, 18}});
    vx::Field *valor = cdsCO_Recebimento_Retorno.fieldByName(QStringLiteral("Valor_Mercadoria_Retorno"));
    valor->setPrecision(18, 2);
    valor->setDisplayFormat(QStringLiteral("#####0.00"));
    // Hidden because the user never supplies it: onNewRecord writes the receipt id into each new
    // row.
    cdsCO_Recebimento_Retorno.fieldByName(QStringLiteral("ID_Recebimento"))->setVisible(false);
    // The series comes from the lookup, never typed: a text typed into its cell is ignored.
    cdsCO_Recebimento_Retorno.fieldByName(QStringLiteral("ID_Serie"))->onSetText = [](vx::Field &, const QString &) {};
    cdsCO_Recebimento_Retorno.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->onChange = [this](vx::Field &f) { ID_Nota_FiscalChange(f); };
    cdsCO_Recebimento_Retorno.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Recebimento"))->setAsInteger(ID_Recebimento);
    };
    cdsCO_Recebimento_Retorno.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    cdsCO_Recebimento_Retorno.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Retorno"));
    dsCO_Recebimento_Retorno.setDataSet(&cdsCO_Recebimento_Retorno);

    vx::FormBuilder form(this);
    dbgRetorno = form.add<vx::DBGrid>(QStringLiteral("dbgRetorno"), new vx::DBGrid(&dsCO_Recebimento_Retorno), QStringLiteral("Notas de retorno"));
    dbgRetorno->setMinimumHeight(200);
    vx::FormBuilder botoes = form.row();
    btnAlterar_Item = botoes.button(QStringLiteral("btnAlterar_Item"), QStringLiteral("Alterar"), [this] { btnAlterar_ItemClick(); });
    btnConfirmar_Item = botoes.button(QStringLiteral("btnConfirmar_Item"), QStringLiteral("Confirmar"), [this] { btnConfirmar_ItemClick(); });
    btnCancelar_Item = botoes.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("Cancelar"), [this] { btnCancelar_ItemClick(); });
    btnExcluir = botoes.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), [this] { btnExcluirClick(); });
    Editar(false);
}

void TfrmCO_Recebimento_Retorno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loading happens on the first show only; reopening the table on a later one would replace
    // rows still being edited.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "Permite_Alteracao", Permite_Alteracao);
    vx::guarded([this] {
        // The third party comes from the receipt itself, and Buscar_Serie accepts only invoices
        // issued to it. An unreadable answer leaves 0.
        Terceiro_ = int(vx::strToIntDef(
            Select_Generico_Valor_SCO(QStringLiteral("Select ID_Terceiro From CO_Recebimento Where ID_Recebimento = ") + vx::sqlNumber(ID_Recebimento)),
            0));
        Sentenca_SQL = QStringLiteral("Select * From CO_Recebimento_Retorno Where ID_Recebimento = ") + vx::sqlNumber(ID_Recebimento);
        Reabrir_Tabela(cdsCO_Recebimento_Retorno, Sentenca_SQL);
    });
    // Repeated after the constructor's call because Permite_Alteracao now holds the opener's
    // value, which decides whether the grid and the buttons are enabled.
    Editar(false);
}

// Browsing: the grid read-only, alter (and delete) while the receipt may change; editing: the
// grid takes rows, confirm and cancel.
void TfrmCO_Recebimento_Retorno::Editar(bool editando)
{
    dbgRetorno->setReadOnly(!editando);
    dbgRetorno->setEnabled(Permite_Alteracao);
    dsCO_Recebimento_Retorno.setAutoEdit(editando);
    btnAlterar_Item->setEnabled(Permite_Alteracao && !editando);
    btnExcluir->setEnabled(Permite_Alteracao && !editando);
    btnConfirmar_Item->setEnabled(editando);
    btnCancelar_Item->setEnabled(editando);
}

void TfrmCO_Recebimento_Retorno::btnAlterar_ItemClick()
{
    if (!Permite_Alteracao)
        return;
    Editar(true);
    // An empty table gets a first row at once, so there is something to type into; onNewRecord
    // fills in its receipt.
    if (cdsCO_Recebimento_Retorno.isEmpty())
        cdsCO_Recebimento_Retorno.append();
}

// Returns the lowest matching series, or 0 when none is found or the number is null. To match, the
// invoice must belong to the current company and this third party, be outside status 1, 5 and 8,
// have a series with a blank identifier, and hold an item with the S entry type of 901 or 905. An
// invoice found in series 3 and 7 gives 3.
int TfrmCO_Recebimento_Retorno::Buscar_Serie(const vx::Field &nota)
{
    if (nota.isNull())
        return 0;
    const int empresa = frmMain->Empresa_Atual;
    const int s901 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("S"), empresa);
    const int s905 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("905"), QStringLiteral("S"), empresa);
    const QString serie = Select_Generico_Valor_SFA(
        QStringLiteral("Select Min(A.ID_Serie) From FA_Nota_Fiscal A Inner Join PG_Serie S On S.ID_Serie = A.ID_Serie"
                       " Where A.ID_Empresa = %1 and IsNull(S.Identificador_Serie, '') = '' and A.ID_Nota_Fiscal = %2"
                       " and A.ID_Terceiro = %3 and A.ID_Status_Faturamento Not In (1, 5, 8)"
                       " and Exists (Select 1 From FA_Nota_Fiscal_Item I Where I.ID_Serie = A.ID_Serie and I.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                       " and I.ID_Empresa = A.ID_Empresa and I.ID_Entrada_Saida In (%4, %5))")
            .arg(vx::sqlNumber(empresa), vx::sqlNumber(int(nota.asInteger())), vx::sqlNumber(Terceiro_), vx::sqlNumber(s901),
                 vx::sqlNumber(s905)));
    return int(vx::strToIntDef(serie.trimmed(), 0));
}

QString TfrmCO_Recebimento_Retorno::Linha_Mensagem(bool primeira, int serie, const QString &nota) const
{
    // The heading is put before the first line only, so several missing invoices form one list
    // under a single heading.
    return (primeira ? kRR_Nao_Pertencem : QString()) + QStringLiteral(" Série: ") + QString::number(serie) + QStringLiteral("  -  ")
           + QStringLiteral(" NF: ") + nota + QStringLiteral("\r");
}

void TfrmCO_Recebimento_Retorno::ID_Nota_FiscalChange(vx::Field &f)
{
    // The null test also stops a second pass when the f.clear() below triggers this handler again.
    if (Confirmando_ || f.isNull())
        return;
    vx::guarded([&] {
        const int serie = Buscar_Serie(f);
        vx::Field *campoSerie = cdsCO_Recebimento_Retorno.fieldByName(QStringLiteral("ID_Serie"));
        if (serie > 0) {
            campoSerie->setAsInteger(serie);
            return;
        }
        // The number is saved before the field is cleared, since the message still has to name it.
        const QString nota = f.asString();
        f.clear();
        vx::information(Linha_Mensagem(true, campoSerie->isNull() ? 0 : int(campoSerie->asInteger()), nota));
    });
}

// Every row's series looked up again from the first; one not found names its invoice and
// nothing is applied.
void TfrmCO_Recebimento_Retorno::btnConfirmar_ItemClick()
{
    vx::ClientDataSet &ds = cdsCO_Recebimento_Retorno;
    vx::guarded([&] {
        // A row still being typed is posted first, so that it takes part in the check and in the
        // update.
        if (ds.state() != vx::DataSetState::Browse)
            ds.post();
        Mensagem_NF_Nao_Encontrada.clear();
        // With the handler muted, a missing invoice is collected in the joint message instead of
        // being cleared with a notice of its own.
        Confirmando_ = true;
        bool primeira = true;
        for (ds.first(); !ds.eof(); ds.next()) {
            const vx::Field *nota = ds.fieldByName(QStringLiteral("ID_Nota_Fiscal"));
            const int serie = Buscar_Serie(*nota);
            ds.edit();
            // The result is stored even when it is 0, so a series found earlier does not survive
            // on a row whose invoice no longer matches.
            ds.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(serie);
            ds.post();
            if (serie > 0)
                continue;
            const QString numero = nota->isNull() ? QString() : nota->asString();
            Mensagem_NF_Nao_Encontrada += Linha_Mensagem(primeira, 0, primeira ? numero : Preencher_Zeros_Esquerda(numero, 6));
            primeira = false;
        }
        Confirmando_ = false;
        ds.first();
        // Leaving here keeps the window in editing mode with all rows in place, so the listed
        // numbers can be corrected and confirmed again.
        if (!Mensagem_NF_Nao_Encontrada.isEmpty()) {
            vx::information(Mensagem_NF_Nao_Encontrada);
            return;
        }
        if (ds.applyUpdates(0) > 0)
            return; // the server's text was shown; the rows stay as edited
        Editar(false);
    });
    // Covers an exit from the block before its own reset, such as a failed post; otherwise
    // ID_Nota_FiscalChange would stay muted and typed numbers would no longer be looked up.
    Confirmando_ = false;
}

void TfrmCO_Recebimento_Retorno::btnCancelar_ItemClick()
{
    vx::ClientDataSet &ds = cdsCO_Recebimento_Retorno;
    // The open row is abandoned first; cancelUpdates then drops the changes already posted locally
    // but not yet sent.
    if (ds.state() != vx::DataSetState::Browse)
        ds.cancel();
    ds.cancelUpdates();
    Editar(false);
}

void TfrmCO_Recebimento_Retorno::btnExcluirClick()
{
    // Editar enables this button only while browsing with permission to change, so no half-edited
    // row is open when the deletion is asked for.
    Excluir_Registro_Padrao(cdsCO_Recebimento_Retorno, QStringLiteral("Deseja Excluir este Registro?"));
}

void registerWindows_UfrmCO_Recebimento_Retorno()
{
    vx::registerWindow<TfrmCO_Recebimento_Retorno>(QStringLiteral("TfrmCO_Recebimento_Retorno"));
}
