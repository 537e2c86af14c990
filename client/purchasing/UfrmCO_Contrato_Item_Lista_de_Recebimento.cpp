/*
 * Lists the receipts of one contract that await a decision and lets the responsible user approve
 * or reject several at once. The opener hands over the contract, supplier and unit as window
 * properties; the first show event reads them and loads the list. A decision gathers the selected
 * rows, builds a message from them and passes both to Notificar_Decisao_Contrato, with a callback
 * that sends one server command per receipt. Double-clicking a row opens that receipt in its own
 * window. Both paths reload through Carregar_Lista, which also refreshes the total, so the dataset
 * behind the grid is the state they share.
 */
#include "client/purchasing/UfrmCO_Contrato_Item_Lista_de_Recebimento.h"

#include "client/purchasing/Notificacao_Contrato.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QMenu>

// Builds the dataset, grid and menu but loads nothing, because the contract number is not known
// until the window is shown. frmMain must already exist, since its connection is bound here.
TfrmCO_Contrato_Item_Lista_de_Recebimento::TfrmCO_Contrato_Item_Lista_de_Recebimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Contrato_Item_Lista_de_Recebimento"));
    setWindowTitle(QStringLiteral("Recebimentos Aguardando Aprovação"));
    using FT = vx::FieldType;
    vx::ClientDataSet &ds = cdsLista_Contrato_Item_Recebimento;
    // The names must match the column aliases of the Select in Carregar_Lista, such as
    // Descricao_Item or Preco_Total; a column added in one place has to be added in the other.
    vx::declareFields(ds, {{"ID_Contrato_Item_Recebimento", "Item Contrato", FT::Integer},
                           {"Descricao_Item", "Descrição", FT::String, 60},
                           {"Data_Incl_Contrato_ItemRec", "Data Inclusão", FT::DateTime},
                           {"Data_Prev_Contrato_ItemRec", "Vencimento", FT::DateTime},
                           {"Qtde_Contrato_ItemRec", "Quantidade", FT::BCD, 18},
                           {"Preco_Unitario", "Preço Unitário", FT::BCD, 18},
                           {"Outras_Despesas_Acessorias", "Desp. Acessórias", FT::BCD, 18},
                           {"Preco_Total", "Preço Total", FT::BCD, 18},
                           {"ID_Empresa", "Empresa", FT::Integer},
                           {"ID_Contrato", "Contrato", FT::Integer},
                           {"ID_Contrato_Item", "Item", FT::Integer},
                           {"ID_Resp_Incl_Contrato_ItemRec", "Responsável Inclusão", FT::Integer},
                           {"Data_Aprov_Contrato_ItemRec", "Data Aprovação", FT::DateTime},
                           {"ID_RespAprov_Contrato_ItemRec", "Responsável Aprovação", FT::Integer},
                           {"Receb_Contrato_Item_Efetuado", "Recebido", FT::String, 1},
                           {"ID_Status_Contrato_Item_Receb", "Código do Status", FT::Integer},
                           {"Receb_Efetuado", "Recebimento Efetuado", FT::String, 3},
                           {"Descricao_Status", "Status", FT::String, 60}});
    ds.fieldByName(QStringLiteral("ID_Contrato_Item_Recebimento"))->setDisplayFormat(QStringLiteral("000000"));
    // Quantities carry three decimals, so one and a half units shows as 1 followed by 500
    // thousandths, while the money columns below carry two.
    ds.fieldByName(QStringLiteral("Qtde_Contrato_ItemRec"))->setPrecision(18, 3);
    ds.fieldByName(QStringLiteral("Qtde_Contrato_ItemRec"))->setDisplayFormat(QStringLiteral("###0.000"));
    for (const char *valor : {"Preco_Unitario", "Outras_Despesas_Acessorias", "Preco_Total"}) {
        ds.fieldByName(QString::fromLatin1(valor))->setPrecision(18, 2);
        ds.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("#####0.00"));
    }
    // Hidden from the grid but still loaded: the approval code reads the contract, item, includer
    // and approver numbers from these fields.
    for (const char *oculta : {"ID_Empresa", "ID_Contrato", "ID_Contrato_Item", "ID_Resp_Incl_Contrato_ItemRec", "Data_Aprov_Contrato_ItemRec",
                               "ID_RespAprov_Contrato_ItemRec", "Receb_Contrato_Item_Efetuado", "ID_Status_Contrato_Item_Receb",
                               "Receb_Efetuado", "Descricao_Status"})
        ds.fieldByName(QString::fromLatin1(oculta))->setVisible(false);
    ds.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item_Recebimento"));
    dsLista_Contrato_Item_Recebimento.setDataSet(&ds);

    vx::FormBuilder form(this);
    lbFornecedor = form.add<QLabel>(QStringLiteral("lbFornecedor"), new QLabel, QStringLiteral("Fornecedor"));
    gridLista_Recebimento = form.add<vx::DBGrid>(QStringLiteral("gridLista_Recebimento"), new vx::DBGrid(&dsLista_Contrato_Item_Recebimento),
                                                 QStringLiteral("Recebimentos"));
    gridLista_Recebimento->setReadOnly(true);
    // Multiple selection is what allows a batch decision; Aprovar_Reprovar_Itens asks the grid
    // about each row by its bookmark.
    gridLista_Recebimento->setMultiSelect(true);
    gridLista_Recebimento->setMinimumSize(760, 220);
    gridLista_Recebimento->onDoubleClick = [this] { vx::guarded([this] { gridLista_RecebimentoDblClick(); }); };
    lbTotal_NF_a_Receber = form.add<QLabel>(QStringLiteral("lbTotal_NF_a_Receber"), new QLabel(QStringLiteral("0,00")), QStringLiteral("Total: "));

    menuLista = vx::named(new QMenu(this), QStringLiteral("menuLista"));
    mniAprovar_Itens = menuLista->addAction(QStringLiteral("Aprovar Itens"));
    mniAprovar_Itens->setObjectName(QStringLiteral("mniAprovar_Itens"));
    mniReprovar_Itens = menuLista->addAction(QStringLiteral("Reprovar Itens"));
    mniReprovar_Itens->setObjectName(QStringLiteral("mniReprovar_Itens"));
    // The question comes before any work, so declining it leaves list and server untouched. Both
    // menu entries share one method and differ only in the flag they pass.
    QObject::connect(mniAprovar_Itens, &QAction::triggered, this, [this] {
        if (vx::confirm(QStringLiteral("Confirma aprovação do recebimento dos itens de contrato?")))
            vx::guarded([this] { Aprovar_Reprovar_Itens(true); });
    });
    QObject::connect(mniReprovar_Itens, &QAction::triggered, this, [this] {
        if (vx::confirm(QStringLiteral("Confirma reprovação do recebimento dos itens de contrato?")))
            vx::guarded([this] { Aprovar_Reprovar_Itens(false); });
    });
    gridLista_Recebimento->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, so it is the viewport, not the grid with its
    // headers, that maps it to the screen.
    QObject::connect(gridLista_Recebimento, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { menuLista->popup(gridLista_Recebimento->viewport()->mapToGlobal(p)); });
}

// Qt sends a show event each time the window is shown again, so the flag limits the setup to the
// first one. It is set before the load, so a load that fails is not repeated by a later show.
void TfrmCO_Contrato_Item_Lista_de_Recebimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // Read here and not in the constructor, as the opener can set properties only on a window that
    // exists. The contract number must be in place before Carregar_Lista puts it into the query.
    vx::takeProperty(this, "ID_Contrato_Receb", ID_Contrato_Receb);
    vx::takeProperty(this, "Fornecedor", Fornecedor);
    vx::takeProperty(this, "Unidade", Unidade);
    lbFornecedor->setText(Fornecedor);
    vx::guarded([this] {
        Carregar_Lista();
        // The empty test comes first so that no field is read without a row; an empty list hides
        // both entries. This only governs what the menu offers: Aprovar_Reprovar_Itens compares
        // the approver again on every row.
        const bool proprio = !cdsLista_Contrato_Item_Recebimento.isEmpty()
                             && cdsLista_Contrato_Item_Recebimento.fieldByName(QStringLiteral("ID_RespAprov_Contrato_ItemRec"))->asInteger()
                                    == frmMain->Entidade_Atual;
        mniAprovar_Itens->setVisible(proprio);
        mniReprovar_Itens->setVisible(proprio);
    });
}

// Loads the rows and their total from the same conditions, so the label agrees with the grid.
// Called at first show, after a decision that went through and after a receipt window was opened.
void TfrmCO_Contrato_Item_Lista_de_Recebimento::Carregar_Lista()
{
    // The price expression is written for the aliases A and C, which must stay those of the From
    // clause below. It serves both as the Preco_Total column and inside the Sum.
    const QString total = Expressao_Total_Recebimento_Contrato(QStringLiteral("A"), QStringLiteral("C"));
    // Shared by both queries: receipts of this contract and the current company in status 1, the
    // ones the window title calls awaiting approval. The inner join is needed for the item's
    // description and unit price.
    const QString origem = QStringLiteral(" From CO_Contrato_Item_Recebimento A"
                                          " Inner Join CO_Contrato_Item C On C.ID_Contrato = A.ID_Contrato and C.ID_Contrato_Item = A.ID_Contrato_Item"
                                          " Where A.ID_Contrato = %1 and A.ID_Empresa = %2 and A.ID_Status_Contrato_Item_Receb = 1")
                               .arg(vx::sqlNumber(ID_Contrato_Receb), vx::sqlNumber(frmMain->Empresa_Atual));
    Reabrir_Tabela(cdsLista_Contrato_Item_Recebimento,
                   QStringLiteral("Select A.ID_Contrato_Item_Recebimento, C.Descricao_Contrato_Item as Descricao_Item, A.Data_Incl_Contrato_ItemRec,"
                                  " A.Data_Prev_Contrato_ItemRec, A.Qtde_Contrato_ItemRec, C.Preco_Unitario_Contrato_Item as Preco_Unitario,"
                                  " A.Outras_Despesas_Acessorias, ")
                       + total
                       + QStringLiteral(" as Preco_Total, A.ID_Empresa, A.ID_Contrato, A.ID_Contrato_Item, A.ID_Resp_Incl_Contrato_ItemRec,"
                                        " A.Data_Aprov_Contrato_ItemRec, A.ID_RespAprov_Contrato_ItemRec, A.Receb_Contrato_Item_Efetuado,"
                                        " A.ID_Status_Contrato_Item_Receb,"
                                        " Case When A.Receb_Contrato_Item_Efetuado = 'S' Then 'Sim' Else 'Não' End as Receb_Efetuado,"
                                        " (Select S.Descr_Status_Contrato_Receb From CO_Status_Contrato_Item_Receb S"
                                        " Where S.ID_Status_Contrato_Item_Receb = A.ID_Status_Contrato_Item_Receb) as Descricao_Status")
                       + origem + QStringLiteral(" Order By A.ID_Contrato_Item_Recebimento"));
    // Sum over no rows is null in SQL, so the text may hold no number; the conversion with a
    // default covers that before formatting.
    const QString soma = Select_Generico_Valor_SCO(QStringLiteral("Select Sum(") + total + QStringLiteral(")") + origem);
    lbTotal_NF_a_Receber->setText(vx::formatFloat(QStringLiteral("#####0.00"), vx::strToDecimalDef(soma)));
}

// Decides the selected receipts assigned to the current user, true for approval and false for
// rejection. It works in two passes: first it collects keys and message lines from the dataset,
// then the callback sends the commands.
void TfrmCO_Contrato_Item_Lista_de_Recebimento::Aprovar_Reprovar_Itens(bool Aprovar)
{
    vx::ClientDataSet &ds = cdsLista_Contrato_Item_Recebimento;
    if (ds.isEmpty())
        return;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    const QString para = Retornar_Login_Entidade(campo("ID_Resp_Incl_Contrato_ItemRec")->asInteger()).trimmed() + QStringLiteral("; ")
                         + Retornar_Login_Entidade(campo("ID_RespAprov_Contrato_ItemRec")->asInteger()).trimmed();
    // The three keys that identify a receipt to the server, copied out so that the commands do not
    // depend on where the dataset cursor stands.
    struct Item {
        int Contrato, Item_Contrato, Recebimento;
    };
    std::vector<Item> itens;
    QString linhas;
    qint64 agendador = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        agendador = campo("ID_Resp_Incl_Contrato_ItemRec")->asInteger();
        // A row counts only if it is selected and the current user is its approver. With three
        // rows selected, one of them assigned to somebody else, two enter the batch and the third
        // is passed over silently.
        if (!gridLista_Recebimento->isSelected(ds.bookmark()) || campo("ID_RespAprov_Contrato_ItemRec")->asInteger() != frmMain->Entidade_Atual)
            continue;
        itens.push_back({int(campo("ID_Contrato")->asInteger()), int(campo("ID_Contrato_Item")->asInteger()),
                         int(campo("ID_Contrato_Item_Recebimento")->asInteger())});
        linhas += Linha_Recebimento_Contrato(*campo("ID_Contrato_Item_Recebimento"), campo("Descricao_Item")->asString(), *campo("Qtde_Contrato_ItemRec"),
                                             *campo("Data_Prev_Contrato_ItemRec"), QStringLiteral("Data Prevista: "));
    }
    // The loop leaves the cursor past the last row, so it is put back on the first.
    ds.first();
    // Also reached when rows were selected but none is assigned to the current user.
    if (itens.empty()) {
        vx::information(QStringLiteral("É necessário selecionar pelo menos 1(um) item pra realizar a operação!"));
        return;
    }
    const QString quebra = QStringLiteral("\r");
    const QString assunto = (Aprovar ? QStringLiteral("Aprovação - Recebimento Item do Contrato Nº ") : QStringLiteral("Reprovação - Recebimento Item do Contrato Nº "))
                            + QString::number(ID_Contrato_Receb);
    const QString corpo = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()) + quebra
                          + (Aprovar ? QStringLiteral("Recebimento de contrato, aprovado por ") : QStringLiteral("Recebimento de contrato, reprovado por "))
                          + frmMain->Nome_Entidade_Atual + QStringLiteral(".") + quebra + linhas + quebra + quebra + quebra + QStringLiteral("Observação: ");
    QStringList outros;
    if (agendador > 0)
        outros << QString::number(agendador);
    // The callback captures locals such as itens by reference, so it must run before this method
    // returns. Its result tells whether at least one command succeeded.
    const bool enviado = Notificar_Decisao_Contrato(this, assunto, corpo, para, outros, [&] {
        bool algum = false;
        // The command stands left of the || so that it runs for every receipt; the other way
        // round, the first success would skip the rest. If the first returns true and the second
        // false, algum stays true.
        for (const Item &i : itens)
            algum = Enviar_Comando_Recebimento_Contrato(Aprovar, i.Contrato, i.Item_Contrato, i.Recebimento) || algum;
        return algum;
    });
    // Reload only after a reported success; otherwise rows and selection stay as they were for
    // another try.
    if (enviado)
        Carregar_Lista();
    // Once no receipt awaits a decision, the window has nothing left to show and closes.
    if (ds.isEmpty())
        close();
}

void TfrmCO_Contrato_Item_Lista_de_Recebimento::gridLista_RecebimentoDblClick()
{
    vx::ClientDataSet &ds = cdsLista_Contrato_Item_Recebimento;
    if (ds.isEmpty())
        return;
    // Both numbers are taken from the current row before the other window opens, and handed over
    // as properties whose names that window must know.
    const int item = int(ds.fieldByName(QStringLiteral("ID_Contrato_Item"))->asInteger());
    const int recebimento = int(ds.fieldByName(QStringLiteral("ID_Contrato_Item_Recebimento"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Contrato_Item_Recebimento"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Contrato", ID_Contrato_Receb);
        janela.setProperty("Codigo_Unidade", Unidade);
        janela.setProperty("ID_Contrato_Item", item);
        janela.setProperty("ID_Contrato_Item_Recebimento", recebimento);
    });
    // The receipt may have been changed in the other window, so rows and total are read again when
    // open returns.
    Carregar_Lista();
}

// Makes the window available to the registry under its class name, the text by which other code
// opens it; it has to run before the first such request.
void registerWindows_UfrmCO_Contrato_Item_Lista_de_Recebimento()
{
    vx::registerWindow<TfrmCO_Contrato_Item_Lista_de_Recebimento>(QStringLiteral("TfrmCO_Contrato_Item_Lista_de_Recebimento"));
}
