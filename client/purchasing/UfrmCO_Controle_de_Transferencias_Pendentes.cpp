/*
 * Lists transfer invoices that no finalised receipt has taken in, and opens the chosen one. The
 * constructor declares the fields, binds the dataset to the server and builds the filters and the
 * grid, but loads no rows. Filtering joins the text from Sentenca with the two period conditions
 * and reopens the dataset, which feeds the grid through the data source. A double click reads the
 * key of the current row and hands it to the invoice window as properties.
 */
#include "client/purchasing/UfrmCO_Controle_de_Transferencias_Pendentes.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCO_Controle_de_Transferencias_Pendentes::TfrmCO_Controle_de_Transferencias_Pendentes(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Controle_de_Transferencias_Pendentes"));
    setWindowTitle(QStringLiteral("Controle de Transferências Pendentes"));
    resize(900, 480);
    using FT = vx::FieldType;
    // These names must match the column aliases in Sentenca, accents included, because the rows
    // are read by field name. ID_Empresa stays hidden, yet it has to be loaded: the double click
    // needs it to identify the invoice.
    vx::declareFields(cdsTransferencias_Pendentes, {{"Origem", "Origem", FT::String, 60},
                                                    {"Destino", "Destino", FT::String, 20},
                                                    {"ID_Serie", "Série", FT::Integer},
                                                    {"Nota_Fiscal", "Nota Fiscal", FT::Integer},
                                                    {"Data_Emissão", "Emissão", FT::DateTime},
                                                    {"Data_da_Saída", "Saída", FT::DateTime},
                                                    {"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden}});
    cdsTransferencias_Pendentes.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));
    dsTransferencias_Pendentes.setDataSet(&cdsTransferencias_Pendentes);
    dsTransferencias_Pendentes.setAutoEdit(false);

    vx::FormBuilder form(this);
    // Builds one group with a start and an end date. The pointers are taken by reference so that
    // the lambda fills the form's own members; "Saida", for example, gives the names gbSaida,
    // edtSaida_Inicial and edtSaida_Final.
    const auto periodo = [&form](const QString &nome, const QString &titulo, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final_) {
        auto linha = form.group(QStringLiteral("gb") + nome, titulo).row();
        inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edt") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        final_ = linha.field(QStringLiteral("Final"), QStringLiteral("edt") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        for (vx::DBDateEdit *d : {inicial, final_})
            vx::fixWidthToDigits(d, 12);
        linha.stretch();
    };
    periodo(QStringLiteral("Emissao"), QStringLiteral("Emissão da Nota Fiscal"), edtEmissao_Inicial, edtEmissao_Final);
    periodo(QStringLiteral("Saida"), QStringLiteral("Saída da Nota Fiscal"), edtSaida_Inicial, edtSaida_Final);
    auto botoes = form.row();
    cbTodas_as_Filiais = botoes.add<QCheckBox>(QStringLiteral("cbTodas_as_Filiais"));
    cbTodas_as_Filiais->setText(QStringLiteral("Todas as Filiais"));
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
    dbgControle_de_Transferencias_Pendentes = form.add(QStringLiteral("dbgControle_de_Transferencias_Pendentes"),
                                                       new vx::DBGrid(&dsTransferencias_Pendentes), windowTitle());
    dbgControle_de_Transferencias_Pendentes->setReadOnly(true);
    dbgControle_de_Transferencias_Pendentes->onDoubleClick = [this] { dbgControle_de_Transferencias_PendentesDblClick(); };
}

// An invoice is pending when none of the three Not Exists tests finds a receipt, so one match of
// any kind removes it. The CFOP test reads characters 3 to 5 of the text: "5.152" gives 152 and
// passes, and in a longer list the later codes are not looked at. The left join keeps an invoice
// without a matching recipient, with Destino empty. A null group equals nothing in SQL, so for
// such a company only the test on its own number holds.
QString TfrmCO_Controle_de_Transferencias_Pendentes::Sentenca(int ID_Empresa, bool Todas_as_Filiais)
{
    // A finalised receipt of the same number and issue date, from the issuing company (by its
    // CNPJ) or from the invoice's recipient, or one whose item names the invoice as its outgoing
    // one, has taken the transfer in.
    const QString mesma_nota = QStringLiteral(" and R.Nota_Fiscal_Receb = A.ID_Nota_Fiscal and R.Data_Emissao_NF_Receb = A.Data_Emissao_NF_Fat)");
    // The three values go in through a single arg call, which replaces each repeated marker in one
    // pass. The text of mesma_nota also closes the parenthesis of the Not Exists it ends, so both
    // must be edited together.
    return QStringLiteral(
               "Select O.Nome_Fantasia_Empresa as Origem, T.Nome_Fantasia as Destino, A.ID_Empresa, A.ID_Serie, A.ID_Nota_Fiscal as Nota_Fiscal,"
               " A.Data_Emissao_NF_Fat as [Data_Emissão], A.Data_Saida_NF_Fat as [Data_da_Saída]"
               " From FA_Nota_Fiscal A"
               " Inner Join PG_Empresa O On O.ID_Empresa = A.ID_Empresa"
               " Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
               // A company outside any group still lists its own.
               " Where A.ID_Empresa In (Select G.ID_Empresa From PG_Empresa G Where G.ID_Empresa = %1 or (%3 = 1 and G.ID_Empresa_Grupo ="
               " (Select E.ID_Empresa_Grupo From PG_Empresa E Where E.ID_Empresa = %1)))"
               " and A.ID_Status_Faturamento = 3"
               " and SubString(A.CFOPS_NF_Fat, 3, 3) In ('151', '152', '552', '557')"
               " and Not Exists (Select 1 From CO_Recebimento R Inner Join PG_Terceiro RT On RT.ID_Terceiro = R.ID_Terceiro"
               " Where R.ID_Status_Recebimento = 2 and RT.CNPJ_CPF = O.CNPJ_Empresa%2"
               " and Not Exists (Select 1 From CO_Recebimento R Where R.ID_Status_Recebimento = 2 and R.ID_Terceiro = A.ID_Terceiro%2"
               " and Not Exists (Select 1 From CO_Recebimento R Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = R.ID_Recebimento"
               " Where R.ID_Status_Recebimento = 2 and RI.ID_Serie_NF_Saida = A.ID_Serie and RI.ID_Nota_Fiscal_Saida = A.ID_Nota_Fiscal)")
        .arg(vx::sqlNumber(ID_Empresa), mesma_nota, vx::sqlNumber(Todas_as_Filiais ? 1 : 0));
}

void TfrmCO_Controle_de_Transferencias_Pendentes::btnFiltrarClick()
{
    // Sentenca stops inside its Where clause, without any ordering, so that the period conditions
    // can follow it. The Order By therefore has to be added last, at the reopening.
    const QString sql = Sentenca(frmMain->Empresa_Atual, cbTodas_as_Filiais->isChecked())
                        + Condicoes_Periodo(QStringLiteral("A.Data_Emissao_NF_Fat"), edtEmissao_Inicial, edtEmissao_Final)
                        + Condicoes_Periodo(QStringLiteral("A.Data_Saida_NF_Fat"), edtSaida_Inicial, edtSaida_Final);
    // A local object that lasts until the method returns, so it spans the reopening below.
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsTransferencias_Pendentes, sql + QStringLiteral(" Order By A.Data_Emissao_NF_Fat, A.ID_Empresa, A.ID_Serie, A.ID_Nota_Fiscal"));
}

void TfrmCO_Controle_de_Transferencias_Pendentes::dbgControle_de_Transferencias_PendentesDblClick()
{
    // Before the first filtering the dataset is closed, and a filter may find nothing; in both
    // cases there is no row to read.
    if (!cdsTransferencias_Pendentes.active() || cdsTransferencias_Pendentes.isEmpty())
        return;
    const auto inteiro = [this](const char *campo) { return cdsTransferencias_Pendentes.fieldByName(QString::fromLatin1(campo))->asInteger(); };
    const qint64 nota = inteiro("Nota_Fiscal");
    if (nota < 1)
        return;
    // The row's own company: with every branch listed, the current one may not have issued it.
    const qint64 empresa = inteiro("ID_Empresa"), serie = inteiro("ID_Serie");
    // An invoice is identified by company, series and number together. The three values are read
    // from the row first, and the callback then sets them on the window being opened.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Empresa", empresa);
        janela.setProperty("ID_Serie", serie);
        janela.setProperty("ID_Nota_Fiscal", nota);
    });
}

void registerWindows_UfrmCO_Controle_de_Transferencias_Pendentes()
{
    vx::registerWindow<TfrmCO_Controle_de_Transferencias_Pendentes>(QStringLiteral("TfrmCO_Controle_de_Transferencias_Pendentes"));
}
