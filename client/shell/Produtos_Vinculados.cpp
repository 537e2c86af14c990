/*
 * Builds the page, loads its list and opens the product of the current row, as three separate
 * steps that the owning window joins. The page is created first, because that declares the fields
 * the list is read into. The window then loads the list, and its Editar callback is the place to
 * call the opening function and load again when that returns true.
 */
#include "client/shell/Produtos_Vinculados.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTabWidget>

Pagina_Produtos_Vinculados Criar_Pagina_Produtos_Vinculados(QTabWidget *Paginas, vx::ClientDataSet &Produtos,
                                                            vx::DataSource &Fonte, const QString &Titulo,
                                                            std::function<void()> Editar)
{
    vx::declareFields(Produtos, {{"ID_Produto", "Cód. Produto", vx::FieldType::Integer},
                                 {"Descricao_Produto", "Descrição Produto", vx::FieldType::String, 100},
                                 {"Produto_Disponivel", "Disponível", vx::FieldType::String, 3},
                                 {"Editar", "Editar", vx::FieldType::String, 6}});
    Fonte.setDataSet(&Produtos);
    // With the grid's columns this keeps the list for reading only; products are changed in their
    // own register.
    Fonte.setAutoEdit(false);
    Pagina_Produtos_Vinculados p;
    p.pagina = vx::named(new QWidget, QStringLiteral("tbsVinculo_Produto"));
    // addTab makes the tab widget the owner of the page, so nobody else deletes it.
    Paginas->addTab(p.pagina, Titulo);
    p.grade = vx::FormBuilder(p.pagina).add(QStringLiteral("DBGVinculo_Produto"), new vx::DBGrid(&Fonte), Titulo);
    vx::DBGridColumn editar{QStringLiteral("Editar")};
    editar.kind = vx::DBGridColumnKind::Ellipsis;
    editar.readOnly = true;
    p.grade->setColumns({vx::DBGridColumn{QStringLiteral("ID_Produto")}, vx::DBGridColumn{QStringLiteral("Descricao_Produto")},
                         vx::DBGridColumn{QStringLiteral("Produto_Disponivel")}, editar});
    // The callback is moved into the grid's handler and lives on after this function returns. It
    // is called without a test, so Editar must not be empty.
    p.grade->onEditButtonClick = [Editar = std::move(Editar)](vx::Field *) { Editar(); };
    return p;
}

void Carregar_Produtos_Vinculados(vx::ClientDataSet &Produtos, const QString &Sentenca)
{
    Mensagem_Aguarde aguarde;
    // A dataset that already has a connection only gets the new sentence; the first load also
    // names the module and the provider.
    if (Produtos.connection())
        Reabrir_Tabela(Produtos, Sentenca);
    else
        Abrir_Tabela(Produtos, QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"), Sentenca);
}

bool Editar_Produto_Vinculado(QWidget *Janela, const vx::ClientDataSet &Produtos)
{
    if (!Produtos.active() || Produtos.isEmpty())
        return false;
    const qint64 produto = Produtos.fieldByName(QStringLiteral("ID_Produto"))->asInteger();
    // A row without a real product id opens nothing, and the caller has no reason to reload.
    if (produto < 1)
        return false;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Produto"), Janela,
                                        [produto](QWidget &w) { w.setProperty("ID_Produto", produto); });
    return true;
}
