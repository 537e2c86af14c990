#pragma once
// The import declaration data of one item of an incoming import invoice (its DI, customs
// clearance, import tax figures and the intermediation of the import), as the NF-e needs them.
// Opened by the invoice item window with the item and the invoice's status; changes only while
// the invoice is in status 1 or 7.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <vector>

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Nota_Fiscal_Dados_Importacao : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal_Dados_Importacao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Nota_Fiscal_Item = 0;
    int ID_Status_Nota_Fiscal = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsFA_Nota_Fiscal_Dados_Importacao{QStringLiteral("cdsFA_Nota_Fiscal_Dados_Importacao")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::ClientDataSet cdsPG_Pais_Adquirente{QStringLiteral("cdsPG_Pais_Adquirente")};
    vx::ClientDataSet cdsPG_Estado_Adquirente{QStringLiteral("cdsPG_Estado_Adquirente")};

    // ---- Components ----
    vx::DBEdit *dbedtDI_Numero = nullptr;
    vx::DBDateEdit *dbdeDI_Data_de_Registro = nullptr;
    vx::DBEdit *dbedtDesembaraco_Local = nullptr;
    vx::DBLookupComboBox *dblkpDesembaraco_ID_Pais = nullptr;
    vx::DBLookupComboBox *dblkpDesembaraco_Codigo_Estado = nullptr;
    vx::DBDateEdit *dbdeDesembaraco_Data = nullptr;
    vx::DBEdit *dbedtCodigo_do_Exportador = nullptr;
    vx::DBComboBox *dbcbDI_Via_Transporte_Internacional = nullptr;
    vx::DBCalcEdit *dbcalcDI_Valor_da_AFRMM = nullptr;
    vx::DBComboBox *dbcbDI_Forma_de_Importacao = nullptr;
    vx::DBEdit *dbedtDI_CNPJ_Adquirente = nullptr;
    vx::DBLookupComboBox *dblkpDI_ID_Pais_Adquirente = nullptr;
    vx::DBLookupComboBox *dblkpDI_Codigo_Estado_Adquirente = nullptr;
    vx::DBCalcEdit *dbcalcDI_Valor_do_Desconto_do_Item = nullptr;
    vx::DBEdit *dbedtNumero_de_Drawback = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Intermediacao_Change();
    void Via_Transporte_Change();

private:
    bool Status_Permite_Alteracao() const;
    void Habilitar_Controles(bool Habilitar);
    void Mostrar_Registro();
    QString Texto(const char *nome) const;
    qint64 Inteiro(const char *nome) const;
    bool Recusar(const QString &Mensagem, QWidget *Controle);
    std::vector<QWidget *> Controles_Entrada_;
};
