/*
 * Collects the criteria of a quotation search and leaves the resulting select for the opener,
 * without running it. Supplier and product are picked in other windows: their IDs go into members
 * and their names into read-only boxes, and btnFiltrarClick uses the text as the sign that the
 * criterion is set and the ID as its value. Publicar copies the members to the properties the
 * opener reads, so it has to follow any change that should be visible outside.
 */
#include "client/purchasing/UfrmProcura_CO_Cotacao.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmProcura_CO_Cotacao::TfrmProcura_CO_Cotacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Cotacao"));
    setWindowTitle(QStringLiteral("Procura de Cotações"));
    // Opened in the constructor, since the status list depends on no input from the opener.
    Abrir_Tabela(cdsStatus_Cotacao, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Cotacao"), QStringLiteral("Select * From CO_Status_Cotacao"));
    vx::FormBuilder form(this);
    edtCotacao = form.field(QStringLiteral("Cotação"), QStringLiteral("edtCotacao"), new vx::DBCalcEdit);
    edtCotacao->setDisplayFormat(QStringLiteral("0"));
    vx::fixWidthToDigits(edtCotacao, 9);
    Periodo_de_Datas(form, QStringLiteral("gbData_Inclusao"), QStringLiteral("Data Inclusão"), QStringLiteral("Inclusao"),
                     edtInicial_Inclusao, edtFinal_Inclusao);
    Periodo_de_Datas(form, QStringLiteral("gbData_Aprovacao"), QStringLiteral("Data Aprovação"), QStringLiteral("Aprovacao"),
                     edtInicial_Aprovacao, edtFinal_Aprovacao);
    // Builds one row of read-only box and "..." button and stores both widgets through the
    // reference parameters. The click handler copies this and the method pointer, because it
    // outlives the constructor, while the builder itself captures by reference and runs here
    // alone.
    const auto procura = [&](const QString &rotulo, const QString &nomeCaixa, QLineEdit *&caixa, const QString &nomeBotao,
                             QPushButton *&botao, const QString &dica, void (TfrmProcura_CO_Cotacao::*clique)()) {
        auto linha = form.row();
        caixa = linha.field<QLineEdit>(rotulo, nomeCaixa);
        // Read-only, so that a name typed by hand can never get out of step with the ID the picker
        // stored.
        caixa->setReadOnly(true);
        caixa->setMinimumWidth(320);
        botao = linha.button(nomeBotao, QStringLiteral("..."), [this, clique] { (this->*clique)(); });
        botao->setAccessibleName(dica);
        botao->setMaximumWidth(30);
        linha.stretch();
    };
    procura(QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), edtFornecedor, QStringLiteral("btnProcura_Terceiro"),
            btnProcura_Terceiro, QStringLiteral("Procurar Fornecedor"), &TfrmProcura_CO_Cotacao::btnProcura_TerceiroClick);
    procura(QStringLiteral("Produto"), QStringLiteral("edtProduto"), edtProduto, QStringLiteral("btnProcura_Produto"), btnProcura_Produto,
            QStringLiteral("Procurar Produto"), &TfrmProcura_CO_Cotacao::btnProcura_ProdutoClick);
    edtDescricao_Geral = form.field<QLineEdit>(QStringLiteral("Descrição Geral"), QStringLiteral("edtDescricao_Geral"));
    edtDescricao_Geral->setMaxLength(50);
    edtDescricao_Geral->setMinimumWidth(320);
    dblkpStatus_Cotacao = vx::listLookup(cdsStatus_Cotacao, QStringLiteral("ID_Status_Cotacao"), QStringLiteral("Descricao_Status_Cotacao"));
    form.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Cotacao"), dblkpStatus_Cotacao);
    dblkpStatus_Cotacao->setMinimumWidth(220);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
    // Gives the properties their starting values, so a window closed without a search reads as no
    // new filter.
    Publicar();
}

// The properties are copies, not views of the members: IDs picked with the buttons reach them when
// a search succeeds, not at the pick.
void TfrmProcura_CO_Cotacao::Publicar()
{
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("ID_Produto", ID_Produto);
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("Faz_Novo_Filtro", Faz_Novo_Filtro);
}

void TfrmProcura_CO_Cotacao::btnFiltrarClick()
{
    // An empty box and a typed 0 both end up as zero, which means no number criterion.
    const qint64 numero = edtCotacao->isEmpty() ? 0 : qint64(edtCotacao->value().toDouble());
    const QString descricao = edtDescricao_Geral->text().trimmed();
    if (numero == 0 && edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty() && edtInicial_Aprovacao->isEmpty()
        && edtFinal_Aprovacao->isEmpty() && edtFornecedor->text().trimmed().isEmpty() && edtProduto->text().trimmed().isEmpty()
        && descricao.isEmpty() && dblkpStatus_Cotacao->isEmptyValue()) {
        // The window stays open here, with Faz_Novo_Filtro untouched.
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtDescricao_Geral->setFocus();
        return;
    }
    QString s = QStringLiteral("Select *  From CO_Cotacao  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Ver_Todas_as_Cotacoes, false)) {
        // The parentheses keep the or inside the company condition; without them, rows of other
        // companies approved by this user would match too.
        const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
        s += QStringLiteral(" and (ID_Resp_Inclusao = ") + usuario + QStringLiteral(" or ID_Resp_Aprovacao_Cotacao = ") + usuario
             + QStringLiteral(")");
    }
    if (numero != 0)
        s += QStringLiteral(" and ID_Cotacao = ") + vx::sqlNumber(numero);
    s += Condicoes_Periodo(QStringLiteral("Data_Inclusao_Cotacao"), edtInicial_Inclusao, edtFinal_Inclusao);
    s += Condicoes_Periodo(QStringLiteral("Data_Aprovacao_Cotacao"), edtInicial_Aprovacao, edtFinal_Aprovacao);
    // A quotation can have several rows in the item and supplier table, so the test is a subquery:
    // a join would repeat the quotation once per matching row.
    if (!edtFornecedor->text().trimmed().isEmpty())
        s += QStringLiteral(" and ID_Cotacao in (Select Distinct ID_Cotacao  From CO_Cotacao_Item_Terceiro  Where ID_Terceiro = ")
             + vx::sqlNumber(ID_Terceiro) + QStringLiteral(")");
    if (!edtProduto->text().trimmed().isEmpty())
        s += QStringLiteral(" and ID_Cotacao in (Select ID_Cotacao  From CO_Cotacao_Item  Where ID_Produto = ") + vx::sqlNumber(ID_Produto)
             + QStringLiteral(")");
    // padraoLike has to supply the whole pattern literal, as nothing is quoted here.
    if (!descricao.isEmpty())
        s += QStringLiteral(" and Descricao_Geral_Cotacao like ") + vx::padraoLike(descricao);
    if (!dblkpStatus_Cotacao->isEmptyValue())
        s += QStringLiteral(" and ID_Status_Cotacao = ") + vx::sqlNumber(dblkpStatus_Cotacao->keyValue().toInt());
    // Members first, then Publicar, then accept: the opener must find the new values once the
    // window closes.
    Faz_Novo_Filtro = true;
    Sentenca_SQL = s;
    Publicar();
    accept();
}

void TfrmProcura_CO_Cotacao::btnProcura_TerceiroClick()
{
    const TFornecedor_Escolhido escolhido = Procurar_Fornecedor_Compras(this);
    if (escolhido.ID <= 0)
        return;
    ID_Terceiro = escolhido.ID;
    edtFornecedor->setText(escolhido.Razao_Social);
}

void TfrmProcura_CO_Cotacao::btnProcura_ProdutoClick()
{
    const qint64 produto = Procurar_Produto_Improdutivo(this);
    // Nothing chosen keeps the former product and its name.
    if (produto <= 0)
        return;
    ID_Produto = int(produto);
    // The picker returns an ID alone, so the description shown has to be read from the database.
    edtProduto->setText(Select_Generico_Valor_SCO(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ")
                                                  + vx::sqlNumber(produto))
                            .trimmed());
}

void registerWindows_UfrmProcura_CO_Cotacao()
{
    vx::registerWindow<TfrmProcura_CO_Cotacao>(QStringLiteral("TfrmProcura_CO_Cotacao"));
}
