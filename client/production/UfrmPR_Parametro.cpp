/*
 * Edits the current company's row of PR_Parametro. The constructor builds the form, hooks the
 * dataset events and opens the row last. Two controls, the approver's name and the lock choice,
 * are not bound to the dataset: Mostrar_Registro copies them from the row. On the way back, the
 * approver's ID goes into its field as soon as it is picked, while the lock choice waits in the
 * combo until the confirm.
 */
#include "client/production/UfrmPR_Parametro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The approvers' group the expedition orders' approver is picked from.
const int Grupo_Aprovadores_Expedicao = 4;

} // namespace

TfrmPR_Parametro::TfrmPR_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros de Produção"));
    // Only resources marked available are read, so a stored resource that has since become
    // unavailable has no row here to take its description from.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select * From PR_Recurso Where ID_Empresa = %1 And Recurso_Disponivel = 'S' Order By Descricao_Resu_Recurso")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));

    auto form = Formulario(cdsParametro);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    dblkpID_Recurso_Corte_Externo = form.lookup({"ID_Recurso_Corte_Externo", "Recurso Corte Externo", vx::FieldType::Integer}, cdsPR_Recurso,
                                                QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso"));
    form.field({"ID_Resp_Aprovacao_Ord_Exped", "Resposável pela Aprovação da Ordem de Expedição", vx::FieldType::Integer, 0, vx::Hidden});
    // The field holds the approver's ID but the row shows a name, so the edit is read-only: its
    // text comes from Mostrar_Registro and the ID changes through the button.
    auto responsavel = form.row();
    edtResp_Aprovacao_Ord_Exped = responsavel.layout().field(QStringLiteral("Resposável pela Aprovação da Ordem de Expedição"),
                                                             QStringLiteral("edtResp_Aprovacao_Ord_Exped"), new QLineEdit);
    edtResp_Aprovacao_Ord_Exped->setReadOnly(true);
    edtResp_Aprovacao_Ord_Exped->setMinimumWidth(300);
    btnResp_Aprovacao_Ord_Exped = responsavel.layout().button(QStringLiteral("btnResp_Aprovacao_Ord_Exped"), QStringLiteral("..."),
                                                              [this] { btnResp_Aprovacao_Ord_ExpedClick(); });
    btnResp_Aprovacao_Ord_Exped->setAccessibleName(QStringLiteral("Procurar Responsável"));
    // In a Qt dialog a push button is auto-default, and Enter typed in an edit could press it and
    // open the search.
    btnResp_Aprovacao_Ord_Exped->setAutoDefault(false);
    // The choice is written to the field by the confirm.
    form.field({"Travar_Proc_Lote_Nao_Localizado", "Travar Processamento de Lote não Localizado", vx::FieldType::FixedString, 1, vx::Hidden});
    cbTravar_Proc_Lote_Nao_Localizado = form.layout().field(QStringLiteral("Travar Processamento de Lote não Localizado"),
                                                            QStringLiteral("cbTravar_Proc_Lote_Nao_Localizado"), new QComboBox);
    // The first letter of each text is what the confirm stores, N or S, and Mostrar_Registro
    // selects by the whole text, so rewording an entry affects both.
    cbTravar_Proc_Lote_Nao_Localizado->addItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    cbTravar_Proc_Lote_Nao_Localizado->setEnabled(false);
    form.stretch();

    btnFiltrar->setVisible(false);
    cdsParametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Both handlers are set before Abrir_Cadastro, so that the first opening already fills the
    // unbound controls.
    cdsParametro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    cdsParametro.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Parametro"),
                   QStringLiteral("Select * From PR_Parametro Where ID_Empresa = %1").arg(vx::sqlNumber(frmMain->Empresa_Atual)));
}

void TfrmPR_Parametro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // Asked after the base handler, so the combo opens only if edit mode was really entered.
    cbTravar_Proc_Lote_Nao_Localizado->setEnabled(Editando());
}

void TfrmPR_Parametro::btnconfirmarClick()
{
    // A refusal here leaves before the field, the combo or the edit mode is touched.
    if (!Gravar_Controle_Atual())
        return;
    // Has to come before the base confirm, so that the value is in the record when it is saved:
    // "Sim" gives S, "Não" gives N.
    if (Editando())
        cdsParametro.fieldByName(QStringLiteral("Travar_Proc_Lote_Nao_Localizado"))
            ->setAsString(cbTravar_Proc_Lote_Nao_Localizado->currentText().left(1));
    cbTravar_Proc_Lote_Nao_Localizado->setEnabled(false);
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmPR_Parametro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    cbTravar_Proc_Lote_Nao_Localizado->setEnabled(false);
    // The base cancel does not know the unbound controls, so they are read again from the row.
    Mostrar_Registro();
}

void TfrmPR_Parametro::btnResp_Aprovacao_Ord_ExpedClick()
{
    if (!Editando())
        return;
    const int responsavel = Procurar_Responsavel(this, Grupo_Aprovadores_Expedicao).ID;
    // Zero or less means nobody was chosen; the approver already stored stays.
    if (responsavel <= 0)
        return;
    cdsParametro.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Ord_Exped"))->setAsInteger(responsavel);
    Mostrar_Registro();
}

void TfrmPR_Parametro::Mostrar_Registro()
{
    // With the dataset closed or empty, no field is read: the name is blank and the combo shows
    // "Sim".
    const bool linha = cdsParametro.active() && !cdsParametro.isEmpty();
    const vx::Field *id = linha ? cdsParametro.fieldByName(QStringLiteral("ID_Resp_Aprovacao_Ord_Exped")) : nullptr;
    QString nome;
    // The name is queried from CA_Entidade on each call; a null ID runs no query and leaves it
    // blank.
    if (id && !id->isNull())
        nome = Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                           + vx::sqlNumber(id->asInteger()));
    edtResp_Aprovacao_Ord_Exped->setText(nome.trimmed());
    const QString trava = linha ? cdsParametro.fieldByName(QStringLiteral("Travar_Proc_Lote_Nao_Localizado"))->asString() : QString();
    // Only N, in either case and with spaces around it, shows "Não"; S, null and blank all show
    // "Sim".
    cbTravar_Proc_Lote_Nao_Localizado->setCurrentText(trava.trimmed().toUpper() == QLatin1String("N") ? QStringLiteral("Não")
                                                                                                      : QStringLiteral("Sim"));
}

void registerWindows_UfrmPR_Parametro()
{
    vx::registerWindow<TfrmPR_Parametro>(QStringLiteral("TfrmPR_Parametro"));
}
