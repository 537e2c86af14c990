#pragma once
// "Seleção de Sucatas Resultantes do Processo": one scrap product, of one product type or of
// a list of types (then leaving out the products the process's cutting plans already make).
// A double click on a row chooses it; Escape closes with nothing chosen. The caller reads the
// current row of cdsCE_Produto. Through the registry the inputs are properties of their names
// and the outputs Produto_Selecionado, ID_Produto and Descricao_Produto are left as properties.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPR_Seleciona_Sucata : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Seleciona_Sucata(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Tipo_Produto = 0;
    QString ID_Tipos_de_Produto_Selecionados; // "71, 72": used when ID_Tipo_Produto is not above 0
    int ID_Ordem_de_Producao_Selecionada = 0;
    int ID_Ordem_de_Producao_Processo_Selecionado = 0;
    // ---- Output ----
    bool Produto_Selecionado = false;

    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};

    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void DBGPadraoDblClick() override;
    void done(int result) override;
};
