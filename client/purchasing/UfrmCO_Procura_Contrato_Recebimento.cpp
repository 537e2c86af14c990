/*
 * Lists the pending contract receipts of one supplier and hands the chosen one back to the window
 * that opened it. The first showEvent takes the opener's inputs and runs Carregar_Contratos, which
 * builds the SQL from them and fills the grid. A double click goes to Escolher, which refuses
 * unapproved rows, sets Contrato_Selecionado and accepts. Closing then passes through done, which
 * publishes the flag and the row as properties, so the dataset must still stand on the chosen row
 * at that point.
 */
#include "client/purchasing/UfrmCO_Procura_Contrato_Recebimento.h"

#include "client/purchasing/Linha_Escolhida.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>

TfrmCO_Procura_Contrato_Recebimento::TfrmCO_Procura_Contrato_Recebimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Procura_Contrato_Recebimento"));
    setWindowTitle(QStringLiteral("Contratos Pendentes"));
    using FT = vx::FieldType;
    // These names must match the column aliases of the Select in Carregar_Contratos.
    // Descricao_Item and Qtde_Contrato_ItemRec are computed there rather than read straight from a
    // table.
    vx::declareFields(cdsCO_Contrato_Item_Receb, {{"ID_Contrato", "Contrato", FT::Integer},
                                                  {"ID_Contrato_Item", "Item", FT::Integer},
                                                  {"ID_Contrato_Item_Recebimento", "Recebimento", FT::Integer},
                                                  {"Descricao_Item", "Descrição", FT::String, 100},
                                                  {"Data_Prev_Contrato_ItemRec", "Data Prevista", FT::DateTime},
                                                  {"Qtde_Contrato_ItemRec", "Qtde", FT::BCD, 18},
                                                  {"Preco_Unitario_Contrato_Item", "Vlr. Unitário", FT::BCD, 18},
                                                  {"Outras_Despesas_Acessorias", "Desp. Acessórias", FT::BCD, 18},
                                                  {"Aliquota_ICMS_Contrato_Item", "ICMS", FT::BCD, 6},
                                                  {"Aliquota_IPI_Contrato_Item", "IPI", FT::BCD, 18},
                                                  {"Reducao_ICMS_Contrato_Item", "Redução ICMS", FT::BCD, 6},
                                                  {"ID_Produto", "Produto", FT::Integer},
                                                  {"ID_Terceiro", "Fornecedor", FT::Integer},
                                                  {"ID_Status_Contrato_Item_Receb", "Código do Status", FT::Integer},
                                                  {"Descr_Status_Contrato_Receb", "Status", FT::String}});
    // Sets the total digits and decimal places of one field. Passing nullptr as the format leaves
    // the display format untouched.
    const auto decimal = [this](const char *nome, int casas, const char *formato, int precisao = 18) {
        vx::Field *f = cdsCO_Contrato_Item_Receb.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(precisao, casas);
        if (formato)
            f->setDisplayFormat(QString::fromLatin1(formato));
    };
    // Quantities carry three decimals, so a balance of 12.5 shows as 12.500, while the values and
    // rates below keep two.
    decimal("Qtde_Contrato_ItemRec", 3, "#####0.000");
    decimal("Preco_Unitario_Contrato_Item", 2, nullptr);
    decimal("Outras_Despesas_Acessorias", 2, nullptr);
    decimal("Aliquota_IPI_Contrato_Item", 2, nullptr);
    // Six digits with two decimals leave four before the point, enough for a percentage such as
    // 100.00.
    for (const char *taxa : {"Aliquota_ICMS_Contrato_Item", "Reducao_ICMS_Contrato_Item"})
        decimal(taxa, 2, nullptr, 6);
    // Hidden columns stay in the dataset because they are still needed: Escolher reads the status,
    // and done leaves the whole row, IDs and tax rates included, for the opener.
    for (const char *oculta : {"ID_Contrato", "ID_Contrato_Item", "Aliquota_ICMS_Contrato_Item", "Aliquota_IPI_Contrato_Item",
                               "Reducao_ICMS_Contrato_Item", "ID_Produto", "ID_Terceiro", "ID_Status_Contrato_Item_Receb"})
        cdsCO_Contrato_Item_Receb.fieldByName(QString::fromLatin1(oculta))->setVisible(false);
    cdsCO_Contrato_Item_Receb.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item_Recebimento"));
    dsCO_Contrato_Item_Receb.setDataSet(&cdsCO_Contrato_Item_Receb);

    vx::FormBuilder form(this);
    lbFornecedor = form.add<QLabel>(QStringLiteral("lbFornecedor"), new QLabel, QStringLiteral("Fornecedor"));
    dbgContratos = form.add<vx::DBGrid>(QStringLiteral("dbgContratos"), new vx::DBGrid(&dsCO_Contrato_Item_Receb), QStringLiteral("Contratos"));
    dbgContratos->setReadOnly(true);
    dbgContratos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgContratos->setMinimumHeight(220);
    dbgContratos->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    dbgContratos->onDoubleClick = [this] { Escolher(); };
}

void TfrmCO_Procura_Contrato_Recebimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends show events again when a window is hidden and reshown or restored. Without this
    // test the list would reload and the user's position in it would be lost.
    if (Mostrado_)
        return;
    // Set before loading, so a load that fails is not tried again by the next show event.
    Mostrado_ = true;
    // The inputs have to be in the members before Carregar_Contratos runs, since it writes them
    // into the SQL.
    vx::takeProperty(this, "Terceiro", Terceiro);
    vx::takeProperty(this, "ID_Produto", ID_Produto);
    vx::takeProperty(this, "Procura_de_Servico", Procura_de_Servico);
    Contrato_Selecionado = false;
    vx::guarded([this] { Carregar_Contratos(); });
}

// The receipts of the supplier's active contracts not yet received whose planned quantity is
// above what goods receipts of the receipt's own company (not cancelled) already took.
void TfrmCO_Procura_Contrato_Recebimento::Carregar_Contratos()
{
    // Quantity already received against the receipt in row A; IsNull turns "no goods receipt yet"
    // into 0. With 100 planned, 60 received and 15 more in a goods receipt of status 3, the sum is
    // 60 and the balance 40.
    const QString recebido = QStringLiteral("IsNull((Select Sum(RI.Quantidade_Recebida) From CO_Recebimento_Item RI"
                                            " Inner Join CO_Recebimento R On R.ID_Recebimento = RI.ID_Recebimento"
                                            " Where RI.ID_Contrato_Item_Receb = A.ID_Contrato_Item_Recebimento"
                                            " and RI.ID_Empresa = A.ID_Empresa and R.ID_Status_Recebimento <> 3), 0)");
    // The same subquery serves the shown column and the final filter, so both work on one balance:
    // 100 planned and 100 received gives 0 and the row drops out. Qtde_Contrato_ItemRec therefore
    // carries the balance, not the planned quantity. The Left Join to CE_Produto keeps service
    // items, whose description comes from the contract item. The arg call binds to the middle
    // literal alone, before the concatenation, so %1 is looked for nowhere else.
    Sentenca_SQL_Padrao =
        QStringLiteral("Select A.ID_Contrato, A.ID_Contrato_Item, A.ID_Contrato_Item_Recebimento,"
                       " Case When C.ID_Produto Is Null Then C.Descricao_Contrato_Item Else P.Descricao_Produto End as Descricao_Item,"
                       " A.Data_Prev_Contrato_ItemRec, A.Qtde_Contrato_ItemRec - ")
        + recebido
        + QStringLiteral(" as Qtde_Contrato_ItemRec, C.Preco_Unitario_Contrato_Item, A.Outras_Despesas_Acessorias,"
                         " C.Aliquota_ICMS_Contrato_Item, C.Aliquota_IPI_Contrato_Item, C.Reducao_ICMS_Contrato_Item, C.ID_Produto,"
                         " B.ID_Terceiro, A.ID_Status_Contrato_Item_Receb, S.Descr_Status_Contrato_Receb"
                         " From CO_Contrato_Item_Recebimento A"
                         " Inner Join CO_Contrato B On B.ID_Contrato = A.ID_Contrato"
                         " Inner Join CO_Contrato_Item C On C.ID_Contrato = A.ID_Contrato and C.ID_Contrato_Item = A.ID_Contrato_Item"
                         " Left Join CE_Produto P On P.ID_Produto = C.ID_Produto"
                         " Left Join CO_Status_Contrato_Item_Receb S On S.ID_Status_Contrato_Item_Receb = A.ID_Status_Contrato_Item_Receb"
                         " Where B.ID_Terceiro = %1 and B.ID_Status_Contrato = 3 and A.ID_Status_Contrato_Item_Receb In (1, 2)"
                         " and A.Receb_Contrato_Item_Efetuado = 'N' and A.Qtde_Contrato_ItemRec - ")
              .arg(vx::sqlNumber(Terceiro))
        + recebido + QStringLiteral(" > 0");
    // Services and products are never listed together. ID_Produto should stay 0 in a service
    // search, because a column that is null cannot also equal a product number and the list would
    // be empty.
    Sentenca_SQL_Padrao += Procura_de_Servico ? QStringLiteral(" and C.ID_Produto Is Null") : QStringLiteral(" and C.ID_Produto Is Not Null");
    if (ID_Produto > 0)
        Sentenca_SQL_Padrao += QStringLiteral(" and C.ID_Produto = ") + vx::sqlNumber(ID_Produto);
    // Lives until the method ends, so it covers the whole query.
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsCO_Contrato_Item_Receb, Sentenca_SQL_Padrao);
}

void TfrmCO_Procura_Contrato_Recebimento::Escolher()
{
    // A double click can also come when there is no row to choose.
    if (!cdsCO_Contrato_Item_Receb.active() || cdsCO_Contrato_Item_Receb.isEmpty())
        return;
    // Status 1 is the receipt still awaiting approval: the query lists it so the user can see it,
    // but the choice stops here and the window stays open.
    if (cdsCO_Contrato_Item_Receb.fieldByName(QStringLiteral("ID_Status_Contrato_Item_Receb"))->asInteger() == 1) {
        vx::information(QStringLiteral("Item não pode ser recebido, verifique o Status do mesmo!"));
        return;
    }
    // The flag must be set before accept, which calls done, where it is read.
    Contrato_Selecionado = true;
    accept();
}

// Accepting and rejecting a QDialog both end here, so the opener finds Contrato_Selecionado set on
// either path. Closing without a choice leaves it false and copies no row.
void TfrmCO_Procura_Contrato_Recebimento::done(int result)
{
    const bool escolhido = Contrato_Selecionado && cdsCO_Contrato_Item_Receb.active() && !cdsCO_Contrato_Item_Receb.isEmpty();
    // The row and the flag are left as properties before QDialog::done, which hides the dialog and
    // signals its end; an opener reacting to that already finds them in place.
    if (escolhido)
        Deixar_Linha_Escolhida(*this, cdsCO_Contrato_Item_Receb);
    setProperty("Contrato_Selecionado", escolhido);
    QDialog::done(result);
}

// The opener asks for the window by this name, so the registration has to run before the first
// such request.
void registerWindows_UfrmCO_Procura_Contrato_Recebimento()
{
    vx::registerWindow<TfrmCO_Procura_Contrato_Recebimento>(QStringLiteral("TfrmCO_Procura_Contrato_Recebimento"));
}
