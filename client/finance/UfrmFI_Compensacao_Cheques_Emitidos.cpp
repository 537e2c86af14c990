/*
 * Lists the open issued cheques and sends the marked ones to be cleared on one date. The
 * constructor builds the grid, the date box and the button with the helpers shared by the cheque
 * windows, then loads the list and sets the button from what came back. A click checks the marks
 * and the date, passes the command on, and loads the list again.
 */
#include "client/finance/UfrmFI_Compensacao_Cheques_Emitidos.h"

#include "client/finance/Cheques.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmFI_Compensacao_Cheques_Emitidos::TfrmFI_Compensacao_Cheques_Emitidos(QWidget *owner)
    : TfrmFI_Cheques(owner, QStringLiteral("frmFI_Compensacao_Cheques_Emitidos"), QStringLiteral("Compensação de Cheques Emitidos"), {860, 440},
                     {}, {{"Descr_Conta", "Conta Débito", vx::FieldType::String, 50}})
{
    vx::FormBuilder form(this);
    dbgCompensar_Cheques_Emitidos = Grade_de_Cheques(form, QStringLiteral("dbgCompensar_Cheques_Emitidos"));
    auto acoes = form.row();
    edtData_Movimento = acoes.field(QStringLiteral("Data do Movimento"), QStringLiteral("edtData_Movimento"), new vx::DBDateEdit);
    btnCompensar_Cheques_Emitidos = Botao_da_Acao(acoes, QStringLiteral("btnCompensar_Cheques_Emitidos"), QStringLiteral("Compensar Cheques"),
                                                  [this] { btnCompensar_Cheques_EmitidosClick(); });
    // The load comes before the button is set because the next test reads its outcome: a dataset
    // that did not open leaves the button disabled.
    vx::guarded([this] { Atualizar_Dados(); });
    // Set on opening only: a clearing that empties the list leaves it as it was.
    btnCompensar_Cheques_Emitidos->setEnabled(cdsFI_Titulo.active() && !cdsFI_Titulo.isEmpty());
    edtData_Movimento->setDate(QDate::currentDate());
}

void TfrmFI_Compensacao_Cheques_Emitidos::Atualizar_Dados()
{
    // Species 6 with status 1 selects the rows. The account is a left join, so a cheque without a
    // debit account stays in the list with a blank name. It is matched on company and number
    // together, since account numbers repeat between companies.
    Reabrir_Tabela(cdsFI_Titulo,
                   QStringLiteral("Select A.ID_Titulo, %1 as Numero_Titulo, A.Data_Emissao, A.Data_Vencimento, A.Titulo_Valor, A.Titulo_Saldo,"
                                  " B.Descr_Especie_Titulo, C.Descr_Conta"
                                  "  From FI_Titulo A"
                                  "  Inner Join FI_Especie_Titulo B On B.ID_Especie_Titulo = A.ID_Especie_Titulo"
                                  "  Left Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta_Debito_Credito and C.ID_Conta = A.ID_Conta_Debito_Credito"
                                  "  Where A.ID_Especie_Titulo = 6 and A.ID_Status_Titulo = 1"
                                  "%2"
                                  "  Order By A.Data_Vencimento, A.ID_Titulo")
                       .arg(Coluna_Numero_do_Cheque(), Filtro_Empresas_do_Grupo()));
}

void TfrmFI_Compensacao_Cheques_Emitidos::btnCompensar_Cheques_EmitidosClick()
{
    // Being on a row is not enough: the grid must hold at least one marked row.
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty() || dbgCompensar_Cheques_Emitidos->selectedBookmarks().empty()) {
        vx::information(QStringLiteral("Favor Selecionar um Cheque à Compensar"));
        return;
    }
    // The box starts with today's date, but the user can empty it.
    if (edtData_Movimento->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data do Movimento"));
        return;
    }
    Enviar_Comando_de_Cheques(QStringLiteral("Deseja Compensar os Cheques Selecionados"), edtData_Movimento->date(),
                              QStringLiteral("compensacao_cheques_emitidos"), {}, QStringLiteral("Compensação efetuada com sucesso!!!"));
    Atualizar_Dados();
}

void registerWindows_UfrmFI_Compensacao_Cheques_Emitidos()
{
    vx::registerWindow<TfrmFI_Compensacao_Cheques_Emitidos>(QStringLiteral("TfrmFI_Compensacao_Cheques_Emitidos"));
}
