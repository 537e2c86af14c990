/*
 * Keeps one replacement cost for each raw-material code of a customer, in a standard record window
 * with two search buttons. The row stores the customer and the product as numbers, so their names
 * are queried on each scroll and shown in read-only boxes. Inserting and editing go through the
 * base window first, and if it entered the state they stamp the user and time and open the cost
 * box. Confirming first checks that the code appears on a usable technical sheet of that customer,
 * then lets the base window save.
 */
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Custo_MP.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVariantList>

TfrmVD_Ficha_Tec_Cliente_Custo_MP::TfrmVD_Ficha_Tec_Cliente_Custo_MP(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Ficha_Tec_Cliente_Custo_MP"));
    setWindowTitle(QStringLiteral("Custo de Reposição de Matéria-Prima"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsVD_Ficha_Tec_Cliente_Custo_MP);
    using vx::FieldType;
    form.field({"ID_Terceiro", "Cliente", FieldType::Integer, 0, vx::Required});
    vx::Field *codigo = form.field({"Cod_Materia_Prima_Cliente", "Código da Matéria-Prima no Cliente", FieldType::String, 50, vx::Required});
    form.field({"ID_Produto", "Produto", FieldType::Integer, 0, vx::Required});
    vx::Field *custo =
        form.field({"Custo_Unitario_Reposicao_MP", "Custo Unitário de Reposição (Líquido)", FieldType::BCD, 18, vx::Required});
    custo->setPrecision(18, 2);
    custo->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    form.field({"ID_Resp_Incl_Alteracao", "Resp. Inclusão/Alteração", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Incl_Alteracao", "Data Inclusão/Alteração", FieldType::DateTime});

    auto cliente = form.row();
    edtCliente = Texto_Somente_Leitura(cliente.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 380);
    btnBuscar_Cliente = Botao_Procura(cliente.layout(), QStringLiteral("btnBuscar_Cliente"), QStringLiteral("Procurar Cliente"),
                                      [this] { btnBuscar_ClienteClick(); });
    cliente.stretch();
    auto produto = form.row();
    edtProduto = Texto_Somente_Leitura(produto.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"), 380);
    btnBuscar_Produto = Botao_Procura(produto.layout(), QStringLiteral("btnBuscar_Produto"), QStringLiteral("Procurar Produto"),
                                      [this] { btnBuscar_ProdutoClick(); });
    produto.stretch();
    auto valores = form.row();
    dbedtCod_Materia_Prima_Cliente = valores.edit(codigo);
    dbcalcCusto_Unitario_Reposicao_MP = valores.calc(custo);
    // The cost box starts closed. Entering Insert or Edit opens it, and a saved confirm or a
    // cancel closes it, so after a refused save the user can go on correcting the value.
    dbcalcCusto_Unitario_Reposicao_MP->setEnabled(false);
    valores.stretch();
    form.stretch();

    btnImprimir->setVisible(true);
    cdsVD_Ficha_Tec_Cliente_Custo_MP.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll(); };
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Custo_MP"),
                   QStringLiteral("Select * From VD_Ficha_Tec_Cliente_Custo_MP"));
    // Called by hand so that the first row has its names whether or not the opening itself raised
    // a scroll.
    cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll();
}

vx::Field *TfrmVD_Ficha_Tec_Cliente_Custo_MP::Campo(const char *nome) const
{
    return cdsVD_Ficha_Tec_Cliente_Custo_MP.fieldByName(QString::fromLatin1(nome));
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll()
{
    // Cleared before the test, so an emptied list does not keep the names of the last row shown.
    edtCliente->clear();
    edtProduto->clear();
    if (!cdsVD_Ficha_Tec_Cliente_Custo_MP.active() || cdsVD_Ficha_Tec_Cliente_Custo_MP.isEmpty())
        return;
    edtCliente->setText(Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social From PG_Terceiro Where ID_Terceiro = %1 and ID_Empresa = %2")
                                                        .arg(vx::sqlNumber(Campo("ID_Terceiro")->asInteger()),
                                                             vx::sqlNumber(frmMain->Empresa_Atual)))
                            .trimmed());
    // The product is looked up by its number alone, while the customer lookup above is also tied
    // to the current company.
    edtProduto->setText(Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Produto From CE_Produto Where ID_Produto = %1")
                                                      .arg(vx::sqlNumber(Campo("ID_Produto")->asInteger())))
                            .trimmed());
}

// Overwrites the user and time on each insert and edit, so the row holds its latest author and not
// its first. It writes fields, so it must run after the base window has put the dataset in Insert
// or Edit.
void TfrmVD_Ficha_Tec_Cliente_Custo_MP::Carimbar_Responsavel()
{
    Campo("ID_Resp_Incl_Alteracao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Incl_Alteracao")->setAsDateTime(Agora_em_Segundos());
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base window may not have started the insert; without this test the stamp would be
    // written to a row that is not being edited.
    if (Ds_padrao.state() != vx::DataSetState::Insert)
        return;
    Carimbar_Responsavel();
    // Replaces the names of the row shown before the insert with those of the new row.
    cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll();
    dbcalcCusto_Unitario_Reposicao_MP->setEnabled(true);
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Ds_padrao.state() != vx::DataSetState::Edit)
        return;
    Carimbar_Responsavel();
    dbcalcCusto_Unitario_Reposicao_MP->setEnabled(true);
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnconfirmarClick()
{
    // Brings the value still being typed into its field; the sheet check below reads the field and
    // would otherwise test the earlier code.
    if (!Gravar_Controle_Atual())
        return;
    if (!Verificar_Materia_Prima_na_Ficha()) {
        vx::information(QStringLiteral("Código da Matéria-Prima do Cliente não localizado nas Fichas Técnicas! Verifique!!!"));
        dbedtCod_Materia_Prima_Cliente->setFocus();
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a refused save the row is still being edited, so the cost box stays open and the names
    // are left alone.
    if (!Atualizacao_OK)
        return;
    dbcalcCusto_Unitario_Reposicao_MP->setEnabled(false);
    cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll();
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dbcalcCusto_Unitario_Reposicao_MP->setEnabled(false);
    cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll();
}

// Counts the customer's sheets that carry the code, leaving out statuses 5 and 6, the two refused
// ones. A code found on one sheet in status 4 and one in status 5 counts 1 and passes; found on
// the status 5 sheet alone it counts 0 and is refused. A null customer is searched as 0.
bool TfrmVD_Ficha_Tec_Cliente_Custo_MP::Verificar_Materia_Prima_na_Ficha()
{
    const QString total = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*) From VD_Ficha_Tec_Cliente_Produto Where ID_Terceiro = %1 and RTrim(Cod_Materia_Prima_Cliente) = %2"
                       " and ID_Status_FT_ClienteProduto Not In (5, 6)")
            .arg(vx::sqlNumber(Campo("ID_Terceiro")->isNull() ? 0 : Campo("ID_Terceiro")->asInteger()),
                 vx::sqlText(Campo("Cod_Materia_Prima_Cliente")->asString().trimmed())));
    // A result that is not a number becomes 0, so it refuses the save.
    return vx::strToIntDef(total.trimmed(), 0) > 0;
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnBuscar_ClienteClick()
{
    if (!Editando())
        return;
    int escolhido = 0;
    QString fantasia;
    // The first callback sets the search window's filters and the second copies its choice into
    // the locals above, which are written to the row after the call.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &procura) {
            escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
            fantasia = procura.property("Nome_Fantasia_Terceiro_Selecionado").toString();
        });
    Campo("ID_Terceiro")->setAsInteger(escolhido);
    // The box shows the trade name for now; the next scroll or save replaces it with Razao_Social
    // from the query.
    edtCliente->setText(fantasia);
}

void TfrmVD_Ficha_Tec_Cliente_Custo_MP::btnBuscar_ProdutoClick()
{
    if (!Editando())
        return;
    QString descricao;
    const int produto = Escolher_Produto_Produtivo(this, nullptr, &descricao);
    // Leaving the search without a product keeps the one the row already has.
    if (produto <= 0)
        return;
    Campo("ID_Produto")->setAsInteger(produto);
    edtProduto->setText(descricao);
}

void registerWindows_UfrmVD_Ficha_Tec_Cliente_Custo_MP()
{
    vx::registerWindow<TfrmVD_Ficha_Tec_Cliente_Custo_MP>(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Custo_MP"));
}
