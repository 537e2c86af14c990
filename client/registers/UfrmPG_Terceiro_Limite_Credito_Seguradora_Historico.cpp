/*
 * Lists the periods of the insurers' credit limits in two read-only grids that differ only in the
 * condition put into a shared select. The constructor declares the datasets and builds the grids
 * without querying. The first showEvent reads the third party, derives its CNPJ root and opens
 * both datasets. Turning row copies into periods is done wholly in SQL by
 * Montar_SQL_Historico_Limites.
 */
#include "client/registers/UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

// Used for both datasets, which share one provider and get their select only when showEvent opens
// them. The declared names have to match the output columns of Montar_SQL_Historico_Limites,
// including the alias Cliente.
void Declarar_Periodos(vx::ClientDataSet &cds)
{
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Analise_Credito"));
    vx::declareFields(cds, {{"Nome_Fantasia_Empresa", "Empresa", vx::FieldType::String},
                            {"CNPJ_CPF", "CNPJ/CPF", vx::FieldType::String},
                            {"Cliente", "Cliente", vx::FieldType::String},
                            {"Limite_de_Credito_Seguradora", "Limite Seguradora", vx::FieldType::BCD},
                            {"Data_Inicial", "Data Inicial", vx::FieldType::DateTime},
                            {"Data_Final", "Data Final", vx::FieldType::DateTime}});
    vx::Field *limite = cds.fieldByName(QStringLiteral("Limite_de_Credito_Seguradora"));
    limite->setPrecision(18, 2);
    limite->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

vx::DBGrid *Grade_Periodos(vx::FormBuilder &form, const QString &nome, const QString &titulo, vx::DataSource &ds)
{
    // mid(3) drops the "dbg" prefix, so "dbgHistorico_Raiz" sits in the group "grpHistorico_Raiz";
    // a grid name without a three-letter prefix would lose part of itself.
    auto grupo = form.group(QStringLiteral("grp") + nome.mid(3), titulo);
    auto *grade = grupo.add(nome, new vx::DBGrid(&ds), titulo);
    grade->setColumns({{QStringLiteral("Nome_Fantasia_Empresa")},
                       {QStringLiteral("CNPJ_CPF")},
                       {QStringLiteral("Cliente")},
                       {QStringLiteral("Limite_de_Credito_Seguradora")},
                       {QStringLiteral("Data_Inicial")},
                       {QStringLiteral("Data_Final")}});
    grade->setReadOnly(true);
    return grade;
}

} // namespace

TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico::TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Limite_Credito_Seguradora_Historico"));
    setWindowTitle(QStringLiteral("Histórico dos Limites de Crédito das Seguradoras"));
    // The datasets stay closed here, because the caller can set ID_Terceiro_Atual only once the
    // window exists.
    Declarar_Periodos(cdsHistorico_Cliente);
    Declarar_Periodos(cdsHistorico_Raiz);
    dsHistorico_Cliente.setDataSet(&cdsHistorico_Cliente);
    dsHistorico_Cliente.setAutoEdit(false);
    dsHistorico_Raiz.setDataSet(&cdsHistorico_Raiz);
    dsHistorico_Raiz.setAutoEdit(false);

    vx::FormBuilder form(this);
    dbgHistorico_Cliente =
        Grade_Periodos(form, QStringLiteral("dbgHistorico_Cliente"), QStringLiteral("Cliente Selecionado e Empresa Atual"), dsHistorico_Cliente);
    dbgHistorico_Raiz =
        Grade_Periodos(form, QStringLiteral("dbgHistorico_Raiz"), QStringLiteral("Mesma Raiz de CNPJ em Todas as Empresas"), dsHistorico_Raiz);
    auto sair = form.row();
    sair.stretch();
    btnSair = sair.button(QStringLiteral("btnSair"), QStringLiteral("Sair"), [this] { close(); });
}

void TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Together with Aberto_ this keeps the two queries to the first showing, so a window
    // shown again keeps the rows it already has.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    vx::takeProperty(this, "ID_Terceiro_Atual", ID_Terceiro_Atual);
    const QString terceiro = vx::sqlNumber(ID_Terceiro_Atual);
    // Blanks are trimmed before the cut, so leading ones do not use up any of the eight
    // characters: " 12345678000195" still gives "12345678", the form compared with
    // Left(A.CNPJ_CPF, 8).
    const QString raiz = Retornar_CNPJ_CPF_Terceiro(ID_Terceiro_Atual).trimmed().left(8);
    // Condicao goes into the select as it stands, so its values are written with sqlNumber and
    // sqlText. The "<>" in the second condition keeps the third party of the first grid out of the
    // second.
    Reabrir_Tabela(cdsHistorico_Cliente, Montar_SQL_Historico_Limites(QStringLiteral("A.ID_Terceiro = ") + terceiro));
    Reabrir_Tabela(cdsHistorico_Raiz, Montar_SQL_Historico_Limites(QStringLiteral("Left(A.CNPJ_CPF, 8) = ") + vx::sqlText(raiz)
                                                                   + QStringLiteral("    and A.ID_Terceiro <> ") + terceiro));
}

// Each copy of a third party's row gives its limit (NULL as 0) and the period around it:
// Data_Inicial, the latest earlier copy with another limit; Data_Final, when the limit changed
// later, the latest copy with this limit up to the first later copy with another one. Grouping
// lists each period once.
QString TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico::Montar_SQL_Historico_Limites(const QString &Condicao) const
{
    // Example: copies on days 1 and 5 with limit 100, on days 9 and 12 with 200. Both copies of
    // 100 give no Data_Inicial and Data_Final day 5, the last copy with 100 up to day 9. Both
    // copies of 200 give Data_Inicial day 5 and a null Data_Final, as no other limit follows.
    // Grouping leaves two rows. A change between NULL and 0 starts no period. Group 2 companies
    // sort last, even when the current company is one of them; otherwise the current company's
    // group comes first.
    return QStringLiteral(
               "Select E.Nome_Fantasia_Empresa, X.CNPJ_CPF, T.Nome_Fantasia as Cliente, X.Limite_de_Credito_Seguradora,"
               "       X.Data_Inicial, X.Data_Final"
               "  From (Select A.ID_Empresa, A.ID_Terceiro, A.CNPJ_CPF,"
               "               IsNull(A.Limite_de_Credito_Seguradora, 0) as Limite_de_Credito_Seguradora,"
               "               (Select Max(B.Incl_SS_PG_Terceiro)  From SnapShot_PG_Terceiro B"
               "                 Where B.ID_Terceiro = A.ID_Terceiro    and B.Incl_SS_PG_Terceiro < A.Incl_SS_PG_Terceiro"
               "                   and IsNull(B.Limite_de_Credito_Seguradora, 0) <> IsNull(A.Limite_de_Credito_Seguradora, 0)) as Data_Inicial,"
               "               (Select Max(C.Incl_SS_PG_Terceiro)  From SnapShot_PG_Terceiro C"
               "                 Where C.ID_Terceiro = A.ID_Terceiro"
               "                   and IsNull(C.Limite_de_Credito_Seguradora, 0) = IsNull(A.Limite_de_Credito_Seguradora, 0)"
               "                   and C.Incl_SS_PG_Terceiro <= (Select Min(D.Incl_SS_PG_Terceiro)  From SnapShot_PG_Terceiro D"
               "                                                  Where D.ID_Terceiro = A.ID_Terceiro"
               "                                                    and D.Incl_SS_PG_Terceiro > A.Incl_SS_PG_Terceiro"
               "                                                    and IsNull(D.Limite_de_Credito_Seguradora, 0) <> IsNull(A.Limite_de_Credito_Seguradora, 0)))"
               "               as Data_Final"
               "          From SnapShot_PG_Terceiro A"
               "         Where ")
           + Condicao
           + QStringLiteral(
               ") X"
               "  Inner Join PG_Empresa E On E.ID_Empresa = X.ID_Empresa"
               "  Inner Join PG_Terceiro T On T.ID_Terceiro = X.ID_Terceiro"
               " Where E.ID_Empresa_Grupo In (1, 2, 10)"
               " Group by E.ID_Empresa_Grupo, E.Ordem_de_Selecao, E.Nome_Fantasia_Empresa, X.CNPJ_CPF, T.Nome_Fantasia,"
               "          X.Limite_de_Credito_Seguradora, X.Data_Inicial, X.Data_Final"
               " Order by Case When E.ID_Empresa_Grupo = 2 Then 3"
               "               When E.ID_Empresa_Grupo = (Select G.ID_Empresa_Grupo  From PG_Empresa G  Where G.ID_Empresa = ")
           + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral(
               ") Then 1 Else 2 End,"
               "          E.Ordem_de_Selecao, X.CNPJ_CPF, T.Nome_Fantasia, X.Data_Inicial, X.Data_Final, X.Limite_de_Credito_Seguradora");
}

// Makes the window available under its class name, the name its callers open it by.
void registerWindows_UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico()
{
    vx::registerWindow<TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico>(QStringLiteral("TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico"));
}
