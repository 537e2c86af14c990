#pragma once
// "Recebimeto de NFs": the editor of a freight bill's links. Each link names one document: one
// of the company's invoices (its number typed, the invoice chosen among the series that carry
// it, and only an invoice already issued, in status 2 or 3) or a receipt (AR) not cancelled;
// the document's date, third party and weight are shown beside it. An AR of a foreign supplier
// needs the country and state where its transport began. A document linked already by this or
// another freight bill is refused, or, with behaviour 124, linked again once the user agrees.
// Changes only while the freight bill is being entered (status 1).
//
// Opened by name from the links' list: ID_Recebimento (the freight bill) and
// ID_Recebimento_Vinculo_Frete (the link to show first) are properties read when shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Recebimento_Vinculo_Frete : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento_Vinculo_Frete(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0;               // in
    int ID_Recebimento_Vinculo_Frete = 0; // in

    vx::ClientDataSet cdsCO_Recebimento_Vinculo_Frete{QStringLiteral("cdsCO_Recebimento_Vinculo_Frete")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::DBEdit *dbEdtID_Nota_Fiscal = nullptr;
    vx::DBEdit *dbedtAviso_Recebimento = nullptr;
    QLineEdit *edtData_Emissao_NF_Fat = nullptr;
    QLineEdit *edtRazao_Social_Cliente = nullptr;
    QLineEdit *edtPeso_Total_Bruto_NF_Fat = nullptr;
    QLineEdit *edtData_Emissao_NF_Receb = nullptr;
    QLineEdit *edtRazao_Social_Fornecedor = nullptr;
    QLineEdit *edtPeso_Total_Receb = nullptr;
    vx::DBLookupComboBox *dbcboPG_Pais = nullptr;
    vx::DBLookupComboBox *dbcboPG_Estado = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void Refresh_CO_Recebimento_Vinculo_Frete(bool Vai_para_o_Ultimo);
    void Mostrar_Dados_Documentos();
    void dbEdtID_Nota_FiscalExit();
    void dbedtAviso_RecebimentoExit();
    // The freight bills in status 1 or 2 linked to the invoice or the AR, this one's saved links
    // included, joined with ", ".
    QString Retornar_Recebimentos_da_NF(int ID_Serie, int ID_Nota_Fiscal);
    QString Retornar_Recebimentos_do_AR(int ID_NF_de_Recebimento);

private:
    int Campo(const char *Nome) const;
    void Limpar_Campo(const char *Nome);
    bool Operacao_Permitida();
    bool AR_de_Importacao(int ID_NF_de_Recebimento);
    void Habilitar_Pais_Estado(bool Habilitar);
    void Recarregar_Estados();
};
