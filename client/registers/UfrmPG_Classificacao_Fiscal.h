#pragma once
// "Cadastro de Classificações Fiscais": the fiscal classifications (NCM codes "NNNN.NN.NN") of
// the current company, with their IPI and ICMS rates and the tax situation block, once for
// operations inside the state and once for interstate ones; the product groups each may be
// used for ("Atribuir Grupo de Produtos") and the products that use it ("Produtos Vinculados").
//
// Only users with behaviour 172 reach the ICMS and PIS/COFINS settings. A set's own ICMS
// (taxation type, CST, rate, reduction) is kept only while its "ICMS Fixo" is "Sim"; the rate
// edits are unlocked by picking the taxed type (1).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <memory>

class QPushButton;
class TSituacao_Tributaria;

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmPG_Classificacao_Fiscal : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Classificacao_Fiscal(QWidget *owner = nullptr);
    ~TfrmPG_Classificacao_Fiscal() override;

    vx::ClientDataSet cdsPG_Classificacao_Fiscal{QStringLiteral("cdsPG_Classificacao_Fiscal")};
    // The products of the record's classification (page "Produtos Vinculados").
    vx::ClientDataSet cdsVinculo_Produto_Class_Fiscal{QStringLiteral("cdsVinculo_Produto_Class_Fiscal")};
    vx::DataSource dsVinculo_Produto_Class_Fiscal;

    // One set of controls per kind of operation.
    struct Conjunto {
        std::unique_ptr<TSituacao_Tributaria> Bloco;
        vx::DBCalcEdit *Aliquota_IPI = nullptr;
        vx::DBComboBox *ICMS_Fixo = nullptr;
        vx::DBCalcEdit *Aliquota_ICMS = nullptr;
        vx::DBCalcEdit *Reducao_ICMS = nullptr;
        vx::DBComboBox *Reduzir_Base = nullptr;
        // The record's fields of the set.
        QString Campo_Aliquota_IPI, Campo_ICMS_Fixo, Campo_Aliquota_ICMS, Campo_Reducao_ICMS, Campo_Reduzir_Base;
    };
    Conjunto Estadual;
    Conjunto Interestadual;

    vx::DBEdit *dbedtClassificacao_Fiscal = nullptr;
    QPushButton *btnAtribuir_Grupo_Produtos = nullptr;
    QWidget *tbsVinculo_Produto = nullptr;
    vx::DBGrid *DBGVinculo_Produto = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void FormKeyPress(QKeyEvent &Key) override;
    void btnAtribuir_Grupo_ProdutosClick();
    void DBGVinculo_ProdutoEditButtonClick();

    // The first of the window's own checks that the record fails ("" when it passes them).
    QString Verificar_Registro();

private:
    void Criar_Conjunto(Conjunto &c, const QString &nome);
    // "ICMS Fixo" of the set as the user chose it: its own ICMS unlocked, or cleared and locked.
    void ICMS_Fixo_Alterado(Conjunto &c);
    void Apos_Escolha_IPI(Conjunto &c);
    void Apos_Escolha_ICMS(Conjunto &c);
    void Habilitar_Botoes(bool Habilitar);
    void Travar_Escolhas();
    void Mostrar_Registro();
    void Carregar_Produtos();
    bool Tributado(const QString &campo) const;
};
