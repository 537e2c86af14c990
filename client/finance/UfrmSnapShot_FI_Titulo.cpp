/*
 * A title's saved copies are listed in a grid, one row per distinct copy, by a single select with
 * its lookups joined in. The constructor prepares the dataset, its columns and the grid without
 * fetching anything. Carregar_Historico overrides the base's hook and opens the dataset for the
 * base's ID_Titulo, so that id has to be set before the hook runs. The field names declared in the
 * constructor and the column names of the select form one contract and have to be changed
 * together.
 */
#include "client/finance/UfrmSnapShot_FI_Titulo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmSnapShot_FI_Titulo::TfrmSnapShot_FI_Titulo(QWidget *owner)
    : TfrmFI_Historico_do_Titulo(owner, QStringLiteral("frmSnapShot_FI_Titulo"), QStringLiteral("Consulta de Histórico de Alterações"), {1100, 480})
{
    using FT = vx::FieldType;
    cdsSnapShotFI_Titulo.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspSnapShot_FI_Titulo"));
    // Each name matches a column or alias of the select in Carregar_Historico; FI_Numero_Titulo
    // and Responsavel_Alteracao exist there as aliases. Descricao_Resu_Troca is fetched as well
    // but stays hidden in the grid.
    vx::declareFields(cdsSnapShotFI_Titulo, {{"Incl_SS_FI_Titulo", "Data do Espelhamento", FT::DateTime},
                                             {"FI_Numero_Titulo", "Título", FT::String, 11},
                                             {"Data_Vencimento", "Vencimento", FT::Date},
                                             {"Nome_Fantasia", "Terceiro", FT::String},
                                             {"Titulo_Valor", "Vlr. Nominal", FT::BCD},
                                             {"Titulo_Saldo", "Vlr. Saldo", FT::BCD},
                                             {"Juros_Valor", "Vlr. Juros", FT::BCD},
                                             {"Juros_Saldo", "Saldo Juros", FT::BCD},
                                             {"Multa_Valor", "Vlr. Multa", FT::BCD},
                                             {"Multa_Saldo", "Saldo Multa", FT::BCD},
                                             {"Abatimento_Valor", "Vlr. Abatimento", FT::BCD},
                                             {"Numero_Bancario", "Num. Bancário", FT::String},
                                             {"Descr_Conta_Grupo", "Grupo", FT::String},
                                             {"Descr_Conta", "Conta", FT::String},
                                             {"Observacao_Titulo", "Observação", FT::String},
                                             {"Data_Alteracao", "Data Alteração", FT::DateTime},
                                             {"Responsavel_Alteracao", "Resp. Alteração", FT::String, 60},
                                             {"Motivo_Ultima_Alteracao", "Motivo Última Alteração", FT::String},
                                             {"Descricao_Resu_Troca", "Troca", FT::String, 0, vx::Hidden}});
    // The seven amounts share one mask with grouped thousands and two fixed decimals. The zeros in
    // the mask keep the digits of small values, so 0.5 shows as 0.50.
    for (const char *valor : {"Titulo_Valor", "Titulo_Saldo", "Juros_Valor", "Juros_Saldo", "Multa_Valor", "Multa_Saldo", "Abatimento_Valor"})
        cdsSnapShotFI_Titulo.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsSnapShotFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // These two carry the time of day, since one title can be changed several times on the same
    // day. In this mask nn stands for the minutes, because mm is the month.
    for (const char *momento : {"Incl_SS_FI_Titulo", "Data_Alteracao"})
        cdsSnapShotFI_Titulo.fieldByName(QString::fromLatin1(momento))->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    dbgSnapShotFI_Titulo = Grade_do_Historico(cdsSnapShotFI_Titulo, dsSnapShotFI_Titulo, QStringLiteral("dbgSnapShotFI_Titulo"),
                                              QStringLiteral("Alterações"));
}

// The left joins keep a copy whose third party, account, user or exchange is not found; those
// columns just come back null. The account is matched by company and account id together, and the
// group is reached through the account, so a copy without an account has no group either.
void TfrmSnapShot_FI_Titulo::Carregar_Historico()
{
    // Number and instalment are joined for display, so 123 and 02 show as 123/02. Distinct merges
    // rows that are equal in all the selected columns, and it requires the ordering column to be
    // among them, which Incl_SS_FI_Titulo is.
    Reabrir_Tabela(cdsSnapShotFI_Titulo,
                   QStringLiteral("Select Distinct A.Incl_SS_FI_Titulo, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as FI_Numero_Titulo,"
                                  " A.Data_Vencimento, T.Nome_Fantasia, A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor, A.Juros_Saldo,"
                                  " A.Multa_Valor, A.Multa_Saldo, A.Abatimento_Valor, A.Numero_Bancario, G.Descr_Conta_Grupo, C.Descr_Conta,"
                                  " A.Observacao_Titulo, A.Data_Alteracao, U.Descricao_Entidade as Responsavel_Alteracao,"
                                  " A.Motivo_Ultima_Alteracao, X.Descricao_Resu_Troca  From SnapShot_FI_Titulo A"
                                  "  Left Outer Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                                  "  Left Outer Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta and C.ID_Conta = A.ID_Conta"
                                  "  Left Outer Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                                  "  Left Outer Join CA_Entidade U On U.ID_Entidade = A.ID_Resp_Alteracao"
                                  "  Left Outer Join PG_Troca X On X.ID_Troca = A.ID_Troca"
                                  "  Where A.ID_Titulo = %1  Order By A.Incl_SS_FI_Titulo")
                       .arg(vx::sqlNumber(ID_Titulo)));
}

// Ties the class to the name under which callers open it through the registry; renaming the text
// means changing those callers too.
void registerWindows_UfrmSnapShot_FI_Titulo()
{
    vx::registerWindow<TfrmSnapShot_FI_Titulo>(QStringLiteral("TfrmSnapShot_FI_Titulo"));
}
