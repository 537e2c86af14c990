#pragma once
// TfrmPT_Controle_Portao ("Controle de Portão"): each opening or closing of the gate is a
// numbered record with its time and the list of what passed (entry or exit, a description, the
// vehicle plate). Confirming a new record gives the trucks that entered their entry time in
// their open gate entries. The list starts with the records made while the window is open.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QString>

namespace vx {
class DBGrid;
}

// The item criteria of the search, applied to the items of every record listed.
struct TFiltro_Itens {
    QString Entrada_ou_Saida;
    QString Descricao_Item;
    QString Placa_do_Veiculo;
    bool Vazio() const { return Entrada_ou_Saida.isEmpty() && Descricao_Item.isEmpty() && Placa_do_Veiculo.isEmpty(); }
};

class TfrmPT_Controle_Portao : public TfrmPadraoCadastro {
public:
    explicit TfrmPT_Controle_Portao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int RecordCount_Item = 0;  // item rows when the current insert or edit began
    QDateTime Data_Entrada_Form; // when the window was created
    TFiltro_Itens Filtro_Itens;

    vx::ClientDataSet cdsPT_Controle_Portao{QStringLiteral("cdsPT_Controle_Portao")};
    vx::ClientDataSet cdsPT_Controle_Portao_Item{QStringLiteral("cdsPT_Controle_Portao_Item")};
    vx::DataSource dsPT_Controle_Portao_Item;
    vx::DBGrid *grdPT_Controle_Portao_Item = nullptr;

    // ---- Handlers ----
    void FormKeyPress(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void cdsPT_Controle_PortaoAfterScroll();
    void cdsPT_Controle_Portao_ItemAfterInsert();
    void cdsPT_Controle_Portao_ItemBeforePost();

    // The item rows of the current record, narrowed by Filtro_Itens.
    void Carregar_Itens();

private:
    int Proxima_Chave() const;
    void Liberar_Itens(bool Sim);
    void Gravar_Entradas_de_Veiculos();
};
