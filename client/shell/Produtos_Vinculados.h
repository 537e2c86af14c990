#pragma once
// The "linked products" page some registers carry (a quality, a fiscal classification): a
// read-only list of products with an "Editar" button per row that opens the product register
// and then reads the list again.

#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

namespace vx {
class ClientDataSet;
class DataSource;
class DBGrid;
}

struct Pagina_Produtos_Vinculados {
    QWidget *pagina = nullptr;
    vx::DBGrid *grade = nullptr;
};

// Declares the list's fields on Produtos (ID_Produto, Descricao_Produto, Produto_Disponivel,
// Editar), binds Fonte to it and adds the page "tbsVinculo_Produto" with the grid
// "DBGVinculo_Produto" to Paginas under Titulo. Editar runs on the row's button.
Pagina_Produtos_Vinculados Criar_Pagina_Produtos_Vinculados(QTabWidget *Paginas, vx::ClientDataSet &Produtos,
                                                            vx::DataSource &Fonte, const QString &Titulo,
                                                            std::function<void()> Editar);

// Reads the list with Sentenca from the stock module's product provider, under the wait window.
void Carregar_Produtos_Vinculados(vx::ClientDataSet &Produtos, const QString &Sentenca);

// Opens the current row's product in its register (modal, over Janela); true when a product
// was opened, so the caller reads the list again.
bool Editar_Produto_Vinculado(QWidget *Janela, const vx::ClientDataSet &Produtos);
