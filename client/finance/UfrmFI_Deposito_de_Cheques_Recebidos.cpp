/*
 * Works on cheques in status 1 that still have a balance and sends the marked ones to the server
 * for deposit. The list is loaded when the window is shown and again after each deposit attempt.
 * The account search fills two id members, and the deposit button reads them back, so an account
 * must be chosen before the command can go out. List handling, marking and sending come from the
 * base class; this class supplies the query, the checks and the two account elements of the
 * command.
 */
#include "client/finance/UfrmFI_Deposito_de_Cheques_Recebidos.h"

#include "client/finance/Cheques.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// The column names handed to the base must match what the query in Carregar_Cheques_em_Aberto
// returns: Nome_Fantasia_Empresa from PG_Empresa and Nome_Fantasia from PG_Terceiro.
TfrmFI_Deposito_de_Cheques_Recebidos::TfrmFI_Deposito_de_Cheques_Recebidos(QWidget *owner)
    : TfrmFI_Cheques(owner, QStringLiteral("frmFI_Deposito_de_Cheques_Recebidos"), QStringLiteral("Depósito de Cheques Recebidos"), {900, 480},
                     {{"Nome_Fantasia_Empresa", "Empresa", vx::FieldType::String, 60}},
                     {{"Nome_Fantasia", "Cliente", vx::FieldType::String, 20}})
{
    vx::FormBuilder form(this);
    auto conta = form.group(QStringLiteral("gbConta"), QStringLiteral("Conta para Depósito"));
    auto linha = conta.row();
    // The three account boxes are read-only because the account is changed only through the
    // search, which sets the texts and the ids together.
    edtEmpresa_Conta_de_Debito = linha.readOnlyText(QStringLiteral("edtEmpresa_Conta_de_Debito"), QStringLiteral("Empresa Conta"), 20);
    edtGrupo_Conta_de_Debito = linha.readOnlyText(QStringLiteral("edtGrupo_Conta_de_Debito"), QStringLiteral("Grupo"), 20);
    edtDescricao_da_Conta_de_Debito = linha.readOnlyText(QStringLiteral("edtDescricao_da_Conta_de_Debito"), QStringLiteral("Conta"), 30);
    btnProcura_FI_Conta = linha.searchButton(QStringLiteral("btnProcura_FI_Conta"), QStringLiteral("Procura Contas"), [this] { btnProcura_FI_ContaClick(); });
    edtData_do_Movimento = form.field(QStringLiteral("Data do Movimento"), QStringLiteral("edtData_do_Movimento"), new vx::DBDateEdit);
    dbgDeposito_de_Cheques_Recebidos = Grade_de_Cheques(form, QStringLiteral("dbgDeposito_de_Cheques_Recebidos"));
    auto acoes = form.row();
    btnDepositar_Cheques_Recebidos = Botao_da_Acao(acoes, QStringLiteral("btnDepositar_Cheques_Recebidos"), QStringLiteral("Depositar Cheques"),
                                                   [this] { btnDepositar_Cheques_RecebidosClick(); });
}

void TfrmFI_Deposito_de_Cheques_Recebidos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt also sends a spontaneous show event when the window system brings the window back, for
    // instance after minimising. Skipping it keeps the list from being reloaded under the user;
    // only a show requested by the program loads it.
    if (!event->spontaneous())
        vx::guarded([this] { Carregar_Cheques_em_Aberto(); });
}

void TfrmFI_Deposito_de_Cheques_Recebidos::Carregar_Cheques_em_Aberto()
{
    // PG_Terceiro is left joined, so a cheque without a registered third party stays in the list
    // with an empty client. The company filter lands directly behind the last condition and
    // therefore has to bring its own "and". Both texts go in through one arg call, which replaces
    // the markers in a single pass and leaves any percent sign inside the inserted text alone.
    Reabrir_Tabela(cdsFI_Titulo,
                   QStringLiteral("Select E.Nome_Fantasia_Empresa, A.ID_Titulo, %1 as Numero_Titulo, A.Data_Emissao, A.Data_Vencimento,"
                                  " A.Titulo_Valor, A.Titulo_Saldo, B.Descr_Especie_Titulo, C.Nome_Fantasia"
                                  "  From FI_Titulo A"
                                  "  Inner Join FI_Especie_Titulo B On B.ID_Especie_Titulo = A.ID_Especie_Titulo"
                                  "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                                  "  Left Join PG_Terceiro C On C.ID_Terceiro = A.ID_Terceiro"
                                  "  Where A.ID_Status_Titulo = 1 and A.ID_Especie_Titulo = 2 and A.Titulo_Saldo > 0"
                                  "%2"
                                  "  Order By A.ID_Empresa, A.Data_Vencimento, A.ID_Titulo")
                       .arg(Coluna_Numero_do_Cheque(), Filtro_Empresas_do_Grupo()));
}

void TfrmFI_Deposito_de_Cheques_Recebidos::btnProcura_FI_ContaClick()
{
    // The search offers only accounts of the current company in groups 2, 5, 6 and 7; the same
    // company is handed to the tree window.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString sentenca = QStringLiteral("Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo, A.ID_Conta_Grupo From FI_Conta A"
                                            " Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo"
                                            " Where A.ID_Empresa = %1 and A.ID_Conta_Grupo In (2, 5, 6, 7)"
                                            " Order By A.ID_Conta_Grupo, A.Descr_Conta")
                                 .arg(empresa);
    const std::optional<TConta_da_Arvore> conta = Escolher_Conta_da_Arvore(this, sentenca, frmMain->Empresa_Atual);
    // Closed without a choice: the previous account stays.
    if (!conta)
        return;
    // Company and account ids are set together because the command sends both. The three texts
    // below are for display only.
    ID_Empresa_Conta_Debito_Credito = conta->ID_Empresa;
    ID_Conta_Debito_Credito = conta->ID_Conta;
    edtDescricao_da_Conta_de_Debito->setText(conta->Descr_Conta);
    edtGrupo_Conta_de_Debito->setText(conta->Descr_Conta_Grupo);
    edtEmpresa_Conta_de_Debito->setText(conta->Nome_Fantasia_Empresa);
}

void TfrmFI_Deposito_de_Cheques_Recebidos::btnDepositar_Cheques_RecebidosClick()
{
    // The id starts at 0, so this catches a window where no account was chosen yet. Nothing in
    // this class resets it, so a later deposit uses the same account unless another is picked.
    if (ID_Conta_Debito_Credito < 1) {
        vx::information(QStringLiteral("Deve ser selecionada a Conta onde será efetuado o Depósito dos Cheques!"));
        return;
    }
    if (edtData_do_Movimento->isEmpty()) {
        vx::information(QStringLiteral("Deve ser selecionada uma Data para o Movimento!"));
        return;
    }
    // The callback adds the destination account to the XML document it receives; the movement date
    // and the command name travel as separate arguments.
    Enviar_Comando_de_Cheques(
        QStringLiteral("Deseja Depositar os Cheques Selecionados"), edtData_do_Movimento->date(), QStringLiteral("deposito_de_cheques_recebidos"),
        [&](QDomDocument &titulo) {
            Adicionar_Elemento_XML(titulo, QStringLiteral("id_empresa_conta_debito_credito"), QString::number(ID_Empresa_Conta_Debito_Credito));
            Adicionar_Elemento_XML(titulo, QStringLiteral("id_conta_debito_credito"), QString::number(ID_Conta_Debito_Credito));
        },
        QStringLiteral("Depósito efetuado com sucesso!!!"));
    // The outcome of the command is not consulted here: the list is read again after a refusal
    // too, so it shows what the server now holds.
    Carregar_Cheques_em_Aberto();
}

// The registered text is the key by which the window is opened, so it has to stay equal to the
// name the callers use.
void registerWindows_UfrmFI_Deposito_de_Cheques_Recebidos()
{
    vx::registerWindow<TfrmFI_Deposito_de_Cheques_Recebidos>(QStringLiteral("TfrmFI_Deposito_de_Cheques_Recebidos"));
}
