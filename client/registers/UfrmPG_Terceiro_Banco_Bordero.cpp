/*
 * Maintains which banks are assigned to a CNPJ root, shown as two lists: those still free to
 * assign and those already assigned. FormShow derives the root from the selected third party, and
 * Carregar_Listas fills both datasets from it, so the root has to be set first. Adicionar and
 * Remover differ only in the dataset whose current row they hand to Enviar and in the flag. Enviar
 * sends one XML command and then reloads both lists; the datasets themselves are not edited here.
 */
#include "client/registers/UfrmPG_Terceiro_Banco_Bordero.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QDomDocument>

TfrmPG_Terceiro_Banco_Bordero::TfrmPG_Terceiro_Banco_Bordero(QWidget *owner)
    : TfrmAtribuicao_Terceiro(owner, QStringLiteral("frmPG_Terceiro_Banco_Bordero"), QStringLiteral("Atribuição de Bancos para Bordero"),
                              QStringLiteral("Bancos Disponíveis"), QStringLiteral("Bancos Selecionados"))
{
    cdsDisponiveis.setObjectName(QStringLiteral("cdsFI_Banco"));
    cdsSelecionados.setObjectName(QStringLiteral("cdsPG_Terceiro_Banco_Bordero"));
    cdsDisponiveis.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    cdsSelecionados.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    // Only the query of the selected banks returns Raiz_do_CNPJ, so only this dataset gets a label
    // for it.
    cdsSelecionados.setColumnLabels({{"Raiz_do_CNPJ", "Raiz do CNPJ"}});
    // One column set serves both grids because both queries return these two fields under the same
    // names.
    const std::vector<vx::DBGridColumn> colunas = {{QStringLiteral("Numero_Registro_Banco"), QStringLiteral("Banco"), 60},
                                                   {QStringLiteral("Razao_Social_Banco"), QStringLiteral("Razão Social"), 240}};
    DBGDisponiveis->setColumns(colunas);
    DBGSelecionados->setColumns(colunas);
}

void TfrmPG_Terceiro_Banco_Bordero::FormShow()
{
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    // left(8) cuts "12345678000195" to "12345678" and keeps shorter text whole, so "0" stays "0".
    Raiz_CNPJ = Retornar_CNPJ_CPF_Terceiro(ID_Terceiro_Selecionado).left(8);
    Carregar_Listas();
}

// The Not Exists of the first query mirrors the join of the second, so a bank never shows in both
// lists. Disponivel is tested only in the first: an assigned bank that is no longer 'S' stays
// listed as selected, but once removed it does not return to the available ones.
void TfrmPG_Terceiro_Banco_Bordero::Carregar_Listas()
{
    const QString raiz = vx::sqlText(Raiz_CNPJ);
    Reabrir_Tabela(cdsDisponiveis, QStringLiteral("Select A.Numero_Registro_Banco, A.Razao_Social_Banco  From FI_Banco A"
                                                  "  Where A.Disponivel = 'S'"
                                                  "    and Not Exists (Select 1  From PG_Terceiro_Banco_Bordero B"
                                                  "                     Where B.Raiz_do_CNPJ = %1"
                                                  "                       and B.Numero_Registro_Banco = A.Numero_Registro_Banco)"
                                                  "  Order By A.Razao_Social_Banco")
                                       .arg(raiz));
    Reabrir_Tabela(cdsSelecionados, QStringLiteral("Select A.Numero_Registro_Banco, A.Razao_Social_Banco, B.Raiz_do_CNPJ"
                                                   "  From PG_Terceiro_Banco_Bordero B"
                                                   "  Inner Join FI_Banco A On A.Numero_Registro_Banco = B.Numero_Registro_Banco"
                                                   "  Where B.Raiz_do_CNPJ = %1"
                                                   "  Order By A.Razao_Social_Banco")
                                        .arg(raiz));
}

// Takes the bank from the current row of Origem, so it must be read before the reload moves the
// rows. Adding bank 10 to root "12345678" sends raiz_do_cnpj 12345678, numero_registro_banco 10
// and inserir True; removing it differs only in inserir False.
void TfrmPG_Terceiro_Banco_Bordero::Enviar(const vx::ClientDataSet &Origem, bool Inserir)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_terceiro_banco_bordero"));
    Adicionar_Elemento_XML(comando, QStringLiteral("raiz_do_cnpj"), Raiz_CNPJ);
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_registro_banco"),
                           QString::number(Origem.fieldByName(QStringLiteral("Numero_Registro_Banco"))->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), Inserir ? QStringLiteral("True") : QStringLiteral("False"));
    Enviar_Comando_Geral(Texto_Comando_XML(comando));
    Carregar_Listas();
}

void TfrmPG_Terceiro_Banco_Bordero::Adicionar()
{
    Enviar(cdsDisponiveis, true);
}

void TfrmPG_Terceiro_Banco_Bordero::Remover()
{
    Enviar(cdsSelecionados, false);
}

void registerWindows_UfrmPG_Terceiro_Banco_Bordero()
{
    vx::registerWindow<TfrmPG_Terceiro_Banco_Bordero>(QStringLiteral("TfrmPG_Terceiro_Banco_Bordero"));
}
