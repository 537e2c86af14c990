/*
 * Finds cheques in status 3 by species and due date range and sends the marked ones to the server
 * to be returned. The constructor loads the species list and preselects one, but the cheque list
 * waits for the filter button because the query needs both dates. The return button checks the
 * movement date and the observation, sends the command through the base class and then repeats the
 * filter with whatever the filter controls hold at that moment.
 */
#include "client/finance/UfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos.h"

#include "client/finance/Cheques.h"
#include "client/finance/Lista_de_Codigos.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

// The second column list shows the account the cheque went through. Empresa_Conta and Descr_Conta
// must match the names returned by the query in Filtrar_Cheques.
TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos::TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos(QWidget *owner)
    : TfrmFI_Cheques(owner, QStringLiteral("frmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos"), QStringLiteral("Devolução de Cheques Recebidos / Emitidos"),
                     {960, 500},
                     {{"Nome_Fantasia_Empresa", "Empresa", vx::FieldType::String, 60}, {"Nome_Fantasia", "Cliente", vx::FieldType::String, 20}},
                     {{"Empresa_Conta", "Empresa Conta Crédito / Débito", vx::FieldType::String, 60},
                      {"Descr_Conta", "Conta de Crédito / Débito", vx::FieldType::String, 50}})
{
    // The list shows no emission, balance or species.
    for (const char *oculto : {"Data_Emissao", "Titulo_Saldo", "Descr_Especie_Titulo"})
        cdsFI_Titulo.fieldByName(QString::fromLatin1(oculto))->setVisible(false);
    // Reabrir_Tabela further down receives only the dataset and the query, so the connection,
    // server and provider have to be set here first.
    cdsFI_Especie_Titulo.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"));
    vx::FormBuilder form(this);
    auto filtro = form.row();
    dblkpEspecie_Titulo = Lista_de_Codigos(filtro, QStringLiteral("Espécie Selecionada"), QStringLiteral("dblkpEspecie_Titulo"), cdsFI_Especie_Titulo,
                                           QStringLiteral("ID_Especie_Titulo"), QStringLiteral("Descr_Especie_Titulo"));
    auto vencimento = filtro.group(QStringLiteral("gbVencimento"), QStringLiteral("Vencimento")).row();
    edtData_Vencimento_Inicial = vencimento.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Vencimento_Inicial"), new vx::DBDateEdit);
    edtData_Vencimento_Final = vencimento.field(QStringLiteral("até"), QStringLiteral("edtData_Vencimento_Final"), new vx::DBDateEdit);
    btnFiltrar = filtro.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    dbgDevolucao_de_Cheques_Recebidos_ou_Emitidos = Grade_de_Cheques(form, QStringLiteral("dbgDevolucao_de_Cheques_Recebidos_ou_Emitidos"));
    auto dados = form.row();
    edtData_do_Movimento = dados.field(QStringLiteral("Data do Movimento"), QStringLiteral("edtData_do_Movimento"), new vx::DBDateEdit);
    edtObservacao = dados.field<QLineEdit>(QStringLiteral("Observação sobre a Devolução"), QStringLiteral("edtObservacao"));
    // Typing stops at 100 characters, which bounds the text sent as observacao_da_devolucao.
    edtObservacao->setMaxLength(100);
    auto acoes = form.row();
    btnDepositar_Cheques_Recebidos = Botao_da_Acao(acoes, QStringLiteral("btnDepositar_Cheques_Recebidos"), QStringLiteral("Efetuar Devolução do Cheque"),
                                                   [this] { btnDepositar_Cheques_RecebidosClick(); });
    // Only species 2 and 6 are offered, and the key is set after the open so that the row it
    // points to is already in the list. Filtrar_Cheques reads this key, so the first filter works
    // without the user touching the combo.
    vx::guarded([this] {
        Reabrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("Select ID_Especie_Titulo, Descr_Especie_Titulo From FI_Especie_Titulo"
                                                            " Where ID_Especie_Titulo in (2, 6) Order By ID_Especie_Titulo"));
        dblkpEspecie_Titulo->setKeyValue(vx::Value(qint64(2)));
    });
}

void TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos::btnFiltrarClick()
{
    // Both ends are required because the query uses Between. Their order is not tested: an initial
    // date after the final one simply gives an empty list.
    if (edtData_Vencimento_Inicial->isEmpty() || edtData_Vencimento_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o Intervalo de Datas a Pesquisar"));
        return;
    }
    Filtrar_Cheques();
}

void TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos::Filtrar_Cheques()
{
    // The end of the range gets a time so that the whole last day counts: 10 March 2024 on both
    // sides becomes '20240310' to '20240310 23:59:59', and a due date stored with a time on that
    // day is still found. The account is matched by company and account id together. It is left
    // joined, so a cheque whose account row is not found is still listed, with empty account
    // columns. The account's company is renamed Empresa_Conta because the cheque's own company
    // already uses Nome_Fantasia_Empresa.
    Reabrir_Tabela(cdsFI_Titulo,
                   QStringLiteral("Select E.Nome_Fantasia_Empresa, A.ID_Titulo, %1 as Numero_Titulo, A.Data_Emissao, A.Data_Vencimento,"
                                  " A.Titulo_Valor, A.Titulo_Saldo, B.Descr_Especie_Titulo, T.Nome_Fantasia,"
                                  " F.Nome_Fantasia_Empresa as Empresa_Conta, C.Descr_Conta"
                                  "  From FI_Titulo A"
                                  "  Inner Join FI_Especie_Titulo B On B.ID_Especie_Titulo = A.ID_Especie_Titulo"
                                  "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                                  "  Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                                  "  Left Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta_Debito_Credito and C.ID_Conta = A.ID_Conta_Debito_Credito"
                                  "  Left Join PG_Empresa F On F.ID_Empresa = C.ID_Empresa"
                                  "  Where A.ID_Especie_Titulo = %2 and A.ID_Status_Titulo = 3 and A.ID_Conta_Debito_Credito Is Not Null"
                                  "    and A.Data_Vencimento Between %3 and %4"
                                  "%5"
                                  "  Order By A.Data_Vencimento, A.ID_Titulo")
                       .arg(Coluna_Numero_do_Cheque(), vx::sqlNumber(dblkpEspecie_Titulo->keyValue().toInt()),
                            vx::sqlText(edtData_Vencimento_Inicial->date().toString(QStringLiteral("yyyyMMdd"))),
                            vx::sqlText(edtData_Vencimento_Final->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59")),
                            Filtro_Empresas_do_Grupo()));
}

// Despite its name, this button sends the return of the cheques, not a deposit.
void TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos::btnDepositar_Cheques_RecebidosClick()
{
    if (edtData_do_Movimento->isEmpty()) {
        vx::information(QStringLiteral("Deve ser selecionada uma Data para o Movimento!"));
        return;
    }
    // An observation made only of blanks is refused. The test trims a copy; the text is sent as
    // typed, with any outer blanks.
    if (edtObservacao->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatória a existência de uma observação para que seja efetuada a devolução do cheque selecionado!"));
        return;
    }
    // The callback below holds this local by reference, so it has to run before this method
    // returns.
    const QString observacao = edtObservacao->text();
    Enviar_Comando_de_Cheques(
        QStringLiteral("Deseja efetuar a Devolução do Cheque Selecionado"), edtData_do_Movimento->date(),
        QStringLiteral("devolucao_de_cheques_recebidos_ou_emitidos"),
        [&](QDomDocument &titulo) {
            Adicionar_Elemento_XML(titulo, QStringLiteral("observacao_da_devolucao"), observacao);
        },
        QStringLiteral("Devolução efetuada com sucesso!!!"));
    // The dates may have been emptied since the last filter. In that case the old list stays on
    // screen, and no query is built from empty dates. Calling Filtrar_Cheques directly also avoids
    // the message btnFiltrarClick would show after a finished return.
    if (!edtData_Vencimento_Inicial->isEmpty() && !edtData_Vencimento_Final->isEmpty())
        Filtrar_Cheques();
}

// Makes the window available by this name to code that opens windows through the registry.
void registerWindows_UfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos()
{
    vx::registerWindow<TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos>(QStringLiteral("TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos"));
}
