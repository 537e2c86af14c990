/*
 * Lets the user pick one product from a list whose select depends on inputs set by the caller.
 * Those inputs are not known at construction, so the constructor opens a placeholder select and
 * FormShow builds the real one. A double click sets Produto_Selecionado and accepts, whereas
 * Escape rejects. Both routes end in done, which publishes the outcome as properties before the
 * base class closes the window.
 */
#include "client/production/UfrmPR_Seleciona_Sucata.h"

#include "client/production/Producao_Lista.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QRegularExpression>

TfrmPR_Seleciona_Sucata::TfrmPR_Seleciona_Sucata(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Seleciona_Sucata"));
    setWindowTitle(QStringLiteral("Seleção de Sucatas Resultantes do Processo"));
    auto form = Formulario(cdsCE_Produto);
    form.field({"ID_Produto", "Cód.", vx::FieldType::Integer});
    form.field({"Descricao_Produto", "Descrição", vx::FieldType::String});
    Mostrar_Somente_a_Lista(*this);
    DBGPadrao->onDoubleClick = [this] { DBGPadraoDblClick(); };
    resize(560, 420);
    // Opens the dataset with the two columns the form needs while asking for product 0, until
    // FormShow supplies the real filter.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"),
                   QStringLiteral("Select A.ID_Produto, A.Descricao_Produto  From CE_Produto A  Where A.ID_Produto = 0"));
}

void TfrmPR_Seleciona_Sucata::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The inputs must be taken before the select is composed, since the type, order and process
    // decide its conditions.
    vx::takeProperty(this, "ID_Tipo_Produto", ID_Tipo_Produto);
    vx::takeProperty(this, "ID_Tipos_de_Produto_Selecionados", ID_Tipos_de_Produto_Selecionados);
    vx::takeProperty(this, "ID_Ordem_de_Producao_Selecionada", ID_Ordem_de_Producao_Selecionada);
    vx::takeProperty(this, "ID_Ordem_de_Producao_Processo_Selecionado", ID_Ordem_de_Producao_Processo_Selecionado);

    QString sql = QStringLiteral("Select A.ID_Produto, A.Descricao_Produto  From CE_Produto A  Where A.ID_Empresa = %1"
                                 "    and A.Produto_Disponivel = 'S'")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    // A single type takes precedence over the list, and in that case the order and process are not
    // used to leave products out.
    if (ID_Tipo_Produto > 0) {
        sql += QStringLiteral("    and A.ID_Tipo_Produto = %1").arg(vx::sqlNumber(ID_Tipo_Produto));
    } else {
        // The list enters the select only as whole numbers; anything else lists nothing.
        const std::optional<QString> lista = vx::sqlNumberList(ID_Tipos_de_Produto_Selecionados);
        // The text "71, 72" yields In (71, 72); an empty or rejected list becomes In (0).
        const QString tipos = lista && !lista->isEmpty() ? *lista : QStringLiteral("0");
        // The Is Not Null test matters: one null among the subquery's values would make Not In
        // true for no product, and the list would come out empty.
        sql += QStringLiteral("    and A.ID_Tipo_Produto In (%1)"
                              "    and A.ID_Produto Not In (Select P.ID_Produto_Filho From PR_Ordem_Producao_Proc_Item P"
                              "  Where P.ID_Ordem_Producao = %2    and P.ID_Ordem_Producao_Proc = %3    and P.ID_Produto_Filho Is Not Null)")
                   .arg(tipos, vx::sqlNumber(ID_Ordem_de_Producao_Selecionada),
                        vx::sqlNumber(ID_Ordem_de_Producao_Processo_Selecionado));
    }
    Sentenca_SQL_Padrao = sql + QStringLiteral("  Order By A.Descricao_Produto");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Padrao);
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmPR_Seleciona_Sucata::FormKeyDown(QKeyEvent &Key)
{
    // Handled ahead of the base class so that plain Escape closes the dialog; with a modifier
    // held, the key goes to the base handler.
    if (Key.key() == Qt::Key_Escape && Key.modifiers() == Qt::NoModifier) {
        Key.accept();
        reject();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmPR_Seleciona_Sucata::DBGPadraoDblClick()
{
    if (!cdsCE_Produto.active() || cdsCE_Produto.isEmpty())
        return;
    // Must be set before accept, because accept leads to done, which reads it.
    Produto_Selecionado = true;
    accept();
}

// Writes the three properties on every close. Without a chosen row they are false, 0 and an empty
// text, so a caller does not find values from an earlier choice.
void TfrmPR_Seleciona_Sucata::done(int result)
{
    const bool linha = Produto_Selecionado && cdsCE_Produto.active() && !cdsCE_Produto.isEmpty();
    setProperty("Produto_Selecionado", linha);
    setProperty("ID_Produto", linha ? cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger() : 0);
    setProperty("Descricao_Produto", linha ? cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString() : QString());
    TfrmPadraoCadastro::done(result);
}

void registerWindows_UfrmPR_Seleciona_Sucata()
{
    vx::registerWindow<TfrmPR_Seleciona_Sucata>(QStringLiteral("TfrmPR_Seleciona_Sucata"));
}
