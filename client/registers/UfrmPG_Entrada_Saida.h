#pragma once
// "Cadastro de Tipos de Entrada/Saída": the fiscal operations of the current company, each
// with its CFOP, invoice texts, the flags the purchasing, receiving, stock and invoicing
// windows read, its accounting accounts and its tax situation block (the interstate
// PIS/COFINS group is not edited here). Including, altering and deleting need behaviour 171;
// a new type takes the company's highest code plus one. "Atribuir Prefixos Permitidos" opens
// the CFOP prefixes of the type.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TSituacao_Tributaria;

namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Entrada_Saida : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Entrada_Saida(QWidget *owner = nullptr);
    ~TfrmPG_Entrada_Saida() override;

    // True from an include until a successful confirm.
    bool Inclusao_Solicitada = false;

    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsCE_Tipo_Movimento{QStringLiteral("cdsCE_Tipo_Movimento")};
    vx::ClientDataSet cdsCE_Tipo_Lote{QStringLiteral("cdsCE_Tipo_Lote")};

    QWidget *tbsImpostos_Tributacao = nullptr;
    vx::DBEdit *dbedtDescricao_Entrada_Saida = nullptr;
    vx::DBLookupComboBox *dblkpID_CE_Tipo_Movimento = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Lote_de_Entrada = nullptr;
    QLineEdit *edtDescricao_Conta_Contabil_Debito = nullptr;
    QLineEdit *edtDescricao_Conta_Contabil_Credito = nullptr;
    QPushButton *btnConta_Contabil_Debito = nullptr;
    QPushButton *btnConta_Contabil_Credito = nullptr;
    QPushButton *btnAtribuir_Prefixos_Permitidos = nullptr;
    std::unique_ptr<TSituacao_Tributaria> Situacao_Estadual;
    std::unique_ptr<TSituacao_Tributaria> Situacao_Interestadual;

    // Opens the types again with Sentenca_SQL_Atual, on the last one or back on the current one.
    void Refresh_PG_Entrada_Saida(bool Vai_para_Ultimo);

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnConta_Contabil_DebitoClick();
    void btnConta_Contabil_CreditoClick();
    void btnAtribuir_Prefixos_PermitidosClick();

private:
    void Novo_Registro();
    // The choices, the lookups and the tax block's buttons: enabled only while editing.
    void Habilitar_Controles(bool Habilitar);
    // The account descriptions and the tax block of the current record.
    void Mostrar_Registro();
    // The four tax checks of the confirm; false (after its message) when one fails.
    bool Situacao_Tributaria_Informada();
    void Escolher_Conta_Contabil(const QString &Campo, const QString &Tipo_de_Conta, QLineEdit *Descricao);
    QList<QWidget *> controles_;
};
