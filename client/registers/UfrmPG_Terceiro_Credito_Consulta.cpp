/*
 * Shows the dated credit notes of one third party and adds new ones. The constructor prepares the
 * dataset and controls without running a query, because the third party is not known until the
 * window is first shown. From then on Preparar_Nova_Consulta does the loading, both at that first
 * show and after an accepted insertion. New notes do not pass through the dataset: they go to the
 * server as an XML command, and the grid sees them when the history is read again.
 */
#include "client/registers/UfrmPG_Terceiro_Credito_Consulta.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>

TfrmPG_Terceiro_Credito_Consulta::TfrmPG_Terceiro_Credito_Consulta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Credito_Consulta"));
    setWindowTitle(QStringLiteral("Observações de Consulta à Crédito"));

    // Bound but not opened here; Reabrir_Tabela supplies the query later. The two declared fields
    // must keep the names of the columns selected there, which the grid uses as well.
    cdsConsultas.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    vx::declareFields(cdsConsultas, {{"Credito_Data_Consulta", "Data", vx::FieldType::DateTime},
                                     {"Credito_Observacao_Consulta", "Observação", vx::FieldType::String, 100}});
    cdsConsultas.fieldByName(QStringLiteral("Credito_Data_Consulta"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    dsConsultas.setDataSet(&cdsConsultas);
    // Together with the read-only grid, this keeps the history from being edited in place;
    // btnIncluirClick is the way a note gets in.
    dsConsultas.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto quando = form.row();
    dtpData_Consulta = quando.field<QDateEdit>(QStringLiteral("Data"), QStringLiteral("dtpData_Consulta"));
    dtpData_Consulta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpData_Consulta->setCalendarPopup(true);
    dtpHora_Consulta = quando.field<QTimeEdit>(QStringLiteral("Hora"), QStringLiteral("dtpHora_Consulta"));
    dtpHora_Consulta->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    quando.stretch();
    edtObservacao = form.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    // Same limit as the 100 characters declared for Credito_Observacao_Consulta.
    edtObservacao->setMaxLength(100);
    auto botoes = form.row();
    btnIncluir = botoes.button(QStringLiteral("btnIncluir"), QStringLiteral("Incluir"), [this] { btnIncluirClick(); });
    botoes.stretch();
    dbgConsultas = form.add(QStringLiteral("dbgConsultas"), new vx::DBGrid(&dsConsultas), QStringLiteral("Histórico das Consultas"));
    dbgConsultas->setColumns({{QStringLiteral("Credito_Data_Consulta")}, {QStringLiteral("Credito_Observacao_Consulta")}});
    dbgConsultas->setReadOnly(true);
    auto sair = form.row();
    sair.stretch();
    btnSair = sair.button(QStringLiteral("btnSair"), QStringLiteral("Sair"), [this] { close(); });
}

void TfrmPG_Terceiro_Credito_Consulta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Reloading on them, or on a later show, would wipe a note still being typed, so the
    // preparation runs once per window.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    // Has to come before the query, which is built from this id; an opener that knows the window
    // by name passes it as a property.
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    Preparar_Nova_Consulta();
}

void TfrmPG_Terceiro_Credito_Consulta::Preparar_Nova_Consulta()
{
    const QDateTime agora = vx::now();
    dtpData_Consulta->setDate(agora.date());
    dtpHora_Consulta->setTime(agora.time());
    edtObservacao->clear();
    const QString terceiro = vx::sqlNumber(ID_Terceiro_Selecionado);
    // Union drops identical rows, so a date and note pair that is on the current row and also in
    // several copies is listed once. "Order by 1" sorts by the first column, the date. Both %1
    // marks are filled by the single arg call.
    Reabrir_Tabela(cdsConsultas,
                   QStringLiteral("Select Credito_Data_Consulta, Credito_Observacao_Consulta  From PG_Terceiro"
                                  "  Where ID_Terceiro = %1    and Credito_Data_Consulta Is Not Null    and Credito_Observacao_Consulta Is Not Null"
                                  " Union "
                                  "Select Credito_Data_Consulta, Credito_Observacao_Consulta  From SnapShot_PG_Terceiro"
                                  "  Where ID_Terceiro = %1    and Credito_Data_Consulta Is Not Null    and Credito_Observacao_Consulta Is Not Null"
                                  " Order by 1 Desc")
                       .arg(terceiro));
}

void TfrmPG_Terceiro_Credito_Consulta::btnIncluirClick()
{
    if (edtObservacao->text().isEmpty()) {
        vx::information(QStringLiteral("Favor Preencher a Observação do Histórico da Consulta à Crédito!!!"));
        edtObservacao->setFocus();
        return;
    }
    const QDateTime quando(dtpData_Consulta->date(), dtpHora_Consulta->time());
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_terceiro_credito_consulta"));
    // Sent as day-first text on a 24-hour clock: 5 March 2024 at 2:07:09 pm goes as 05/03/2024
    // 14:07:09.
    Adicionar_Elemento_XML(comando, QStringLiteral("credito_data_consulta"), quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    Adicionar_Elemento_XML(comando, QStringLiteral("credito_observacao_consulta"), edtObservacao->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro_Selecionado));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito()) {
        // A refusal leaves the date, time and note as typed, so the user can correct them and try
        // again; they are reset after acceptance only.
        vx::information(resposta.Recusa);
        return;
    }
    Preparar_Nova_Consulta();
}

void registerWindows_UfrmPG_Terceiro_Credito_Consulta()
{
    vx::registerWindow<TfrmPG_Terceiro_Credito_Consulta>(QStringLiteral("TfrmPG_Terceiro_Credito_Consulta"));
}
