/*
 * Gathers the bank instructions of one title from three kinds of source into a single grid. The
 * constructor prepares the dataset and has the base build the grid over it; Carregar_Historico,
 * which overrides the base's hook, then fills that dataset with one union query. The merging and
 * the sorting are done by the database, so the client code holds no row logic.
 */
#include "client/finance/UfrmFI_Titulo_Historico_de_Instrucao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmFI_Titulo_Historico_de_Instrucao::TfrmFI_Titulo_Historico_de_Instrucao(QWidget *owner)
    : TfrmFI_Historico_do_Titulo(owner, QStringLiteral("frmFI_Titulo_Historico_de_Instrucao"), QStringLiteral("Histórico de Instrução Bancária do Título"),
                                 {760, 380})
{
    using FT = vx::FieldType;
    // The dataset is bound and its fields declared before the display format and the grid, because
    // both of those work on fields that must already exist.
    cdsFI_Titulo_Instrucao_Bancaria.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    // These names have to match the column names of the union's first select, which name the whole
    // result. ID_Bordero carries a remittance, a loose batch or a return id depending on the row,
    // so it means something only together with ID_Tipo.
    vx::declareFields(cdsFI_Titulo_Instrucao_Bancaria, {{"ID_Bordero", "Borderô", FT::Integer, 0, vx::Hidden},
                                                        {"Data_Ocorrencia", "Ocorrência", FT::DateTime},
                                                        {"Descr_Instrucao_Bancaria", "Descrição", FT::String, 50},
                                                        {"Descr_Conta_Grupo", "Grupo", FT::String, 50},
                                                        {"Descr_Conta", "Conta", FT::String, 50},
                                                        {"ID_Tipo", "Tipo", FT::String, 3, vx::Hidden}});
    // The time is shown as well as the day, so that instructions of the same day can be told
    // apart; minutes are "nn" because "mm" is the month.
    cdsFI_Titulo_Instrucao_Bancaria.fieldByName(QStringLiteral("Data_Ocorrencia"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    dbgFI_Titulo_Instrucao_Bancaria = Grade_do_Historico(cdsFI_Titulo_Instrucao_Bancaria, dsFI_Titulo_Instrucao_Bancaria,
                                                         QStringLiteral("dbgFI_Titulo_Instrucao_Bancaria"), QStringLiteral("Instruções"));
}

// Builds three selects of the same six columns in the same order, as a union requires; a column
// added to one part must be added to the others and declared in the constructor.
void TfrmFI_Titulo_Historico_de_Instrucao::Carregar_Historico()
{
    // Each part with the title's current account; a batch or a return still in status 1 has
    // not reached the bank.
    const QString conta = QStringLiteral("  Inner Join FI_Titulo T On T.ID_Titulo = A.ID_Titulo"
                                         "  Left Outer Join FI_Instrucao_Bancaria I On I.ID_Instrucao_Bancaria = A.ID_Instrucao_Bancaria"
                                         "  Left Outer Join FI_Conta C On C.ID_Empresa = T.ID_Empresa_Conta and C.ID_Conta = T.ID_Conta"
                                         "  Left Outer Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo");
    // Begins with a space and ends with a comma because it is pasted between the date column and
    // the type literal of each part.
    const QString colunas = QStringLiteral(" I.Descr_Instrucao_Bancaria, G.Descr_Conta_Grupo, C.Descr_Conta, ");
    const QString titulo = vx::sqlNumber(ID_Titulo);
    // Each arg applies just to the literal it follows, so a %1 placed in conta or colunas would
    // stay unfilled. Union without All merges rows equal in the six columns. The final Order By
    // sorts the whole union, by the alias given in the first part.
    Reabrir_Tabela(cdsFI_Titulo_Instrucao_Bancaria,
                   QStringLiteral("Select B.ID_Bordero, B.Data_Envio as Data_Ocorrencia,") + colunas
                       + QStringLiteral("'REM' as ID_Tipo  From FI_Bordero_Item A  Inner Join FI_Bordero B On B.ID_Bordero = A.ID_Bordero")
                       + conta + QStringLiteral("  Where A.ID_Titulo = %1    and B.ID_Status_Bordero <> 1").arg(titulo)
                       + QStringLiteral("  Union  Select B.ID_Bordero_Instrucao_Avulsa, B.Data_Envio,") + colunas
                       + QStringLiteral("'RIA'  From FI_Bordero_Instrucao_Avulsa_Item A"
                                        "  Inner Join FI_Bordero_Instrucao_Avulsa B On B.ID_Bordero_Instrucao_Avulsa = A.ID_Bordero_Instrucao_Avulsa")
                       + conta + QStringLiteral("  Where A.ID_Titulo = %1    and B.ID_Status_Bordero_Instr_Avulsa <> 1").arg(titulo)
                       + QStringLiteral("  Union  Select A.ID_Retorno_Bordero, A.Data_Gravacao,") + colunas
                       + QStringLiteral("'RET'  From FI_Retorno_Bordero A") + conta
                       + QStringLiteral("  Where A.ID_Titulo = %1    and A.ID_Status_Retorno_Bordero <> 1  Order By Data_Ocorrencia").arg(titulo));
}

void registerWindows_UfrmFI_Titulo_Historico_de_Instrucao()
{
    vx::registerWindow<TfrmFI_Titulo_Historico_de_Instrucao>(QStringLiteral("TfrmFI_Titulo_Historico_de_Instrucao"));
}
