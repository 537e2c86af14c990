#pragma once
// "Classificação Fiscal - Grupo de Produtos": the product groups assigned to one fiscal
// classification ("Selecionadas") beside the groups not assigned ("Disponíveis"); each add or
// removal is one command to the server, after which both lists are read again.
//
// Input, also taken from the property of the same name when it is shown (openers through the
// window registry set it): Codigo_Classificacao_Fiscal_Selecionada.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBGrid;
}

class TfrmPG_Classificacao_Fiscal_Grupo_Produto : public QDialog {
public:
    explicit TfrmPG_Classificacao_Fiscal_Grupo_Produto(QWidget *owner = nullptr);
    ~TfrmPG_Classificacao_Fiscal_Grupo_Produto() override;

    int Codigo_Classificacao_Fiscal_Selecionada = 0;

    vx::ClientDataSet cdsPG_Classificacao_Fiscal_Selecionada{QStringLiteral("cdsPG_Classificacao_Fiscal_Selecionada")};
    vx::ClientDataSet cdsCE_Grupo_Produto_Disponivel{QStringLiteral("cdsCE_Grupo_Produto_Disponivel")};
    vx::DataSource dsPG_Classificacao_Fiscal_Selecionada;
    vx::DataSource dsCE_Grupo_Produto_Disponivel;

    vx::DBGrid *DBGSelecionadas = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;

    void FormShow();
    void btnAdicionarClick();
    void btnRemoverClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Grupos();
    void Enviar(qint64 ID_Grupo_Produto, bool Inserir);
};
