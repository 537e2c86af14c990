#pragma once
// The printed purchase order that goes to the supplier: the buying company's letterhead, the
// supplier, the delivery place, the items, the note with the order type's standing clause and
// the totals. The caller hands over the three rows it read (company, supplier, order header)
// and the five totals:
//
//   TrptCO_Emissao_Pedido_Compra rpt(owner);
//   rpt.ID_Pedido = n; rpt.Vetor_Empresa = ...; rpt.Pedido_de_Servico = ...;
//   rpt.lbTotal->setText(...); ...; rpt.Montar_Totais_Report();
//   rpt.lbNumero_do_Pedido->setText("PEDIDO DE COMPRAS: " + n);
//   rpt.Procura_Item_Pedido(); rpt.Montar_Cabecalho_Report(); rpt.Preparar(); rpt.Visualizar();

#include "client/shell/Select_Generico.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

#include <optional>

class QWidget;

class TrptCO_Emissao_Pedido_Compra {
public:
    // The item band's heights (mm): a row with a complementary description takes two lines.
    static constexpr double Altura_Item = 5.3;
    static constexpr double Altura_Item_Complemento = 10.6;

    explicit TrptCO_Emissao_Pedido_Compra(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido = 0;
    Vetor_Dinamico_Padrao Vetor_Empresa;
    Vetor_Dinamico_Padrao Vetor_Fornecedor;
    Vetor_Dinamico_Padrao Vetor_Dados_do_Pedido;
    bool Pedido_de_Servico = false;

    // Opens cdsItem_Pedido on the items of ID_Pedido.
    void Procura_Item_Pedido();
    // Fills the header and footer labels from the three rows.
    void Montar_Cabecalho_Report();
    // Lays the totals out for a service order (total alone, on top) or a goods order.
    void Montar_Totais_Report();

    void Preparar();
    void Visualizar();

    // The company logo: the installation's image in the system folder (none, no picture).
    static QString Arquivo_Logotipo();
    // A tax id as printed: up to 11 characters the CPF mask, else the CNPJ mask.
    static QString Mascara_CNPJ_CPF(const QString &Documento);
    static QString Mascara_CNPJ(const QString &Documento);
    // The standing clause of an order type behind the note; empty for the other types.
    static QString Clausula_Tipo_Pedido(int Tipo, const QString &Nota_Portal);

    QString Sentenca_SQL;
    vx::ClientDataSet cdsItem_Pedido{QStringLiteral("cdsItem_Pedido")};
    vx::report::Report qrpPedido_Compra;

    // Header band.
    vx::report::TextItem *lbRazao_Social = nullptr, *lbCNPJ = nullptr, *lbInscricao_Estadual = nullptr,
                         *lbEndereco = nullptr, *lbLocalidade = nullptr, *lbTelefone = nullptr,
                         *lbNumero_do_Pedido = nullptr, *lbData_Inclusao = nullptr;
    vx::report::TextItem *lbFornecedor = nullptr, *lbEndereco_Fornecedor = nullptr, *lbBairro_Fornecedor = nullptr,
                         *lbLocalidade_Fornecedor = nullptr, *lbTelefone_Fornecedor = nullptr, *lbCNPJ_Fornecedor = nullptr,
                         *lbInscr_Estadual_Fornecedor = nullptr;
    vx::report::TextItem *lbTipo_Transporte = nullptr, *lbTitle_Troca = nullptr, *lbDescricao_Troca = nullptr;
    vx::report::TextItem *lbTerceiro_Entrega = nullptr, *lbBeneficiador = nullptr, *lbEndereco_Beneficiador = nullptr,
                         *lbBairro_Entrega = nullptr, *lbLocalidade_Entrega = nullptr, *lbTelefone_Entrega = nullptr,
                         *lbCNPJ_Entrega = nullptr, *lbInscr_Estadual_Entrega = nullptr;
    vx::report::TextItem *lbTitle_Cobranca = nullptr, *lblEnd_para_Cobranca = nullptr, *lbTitle_Beneficiamento = nullptr,
                         *lblEnd_para_Beneficiamento = nullptr;
    // Item band.
    vx::report::TextItem *qrdbDescricao = nullptr;
    // Footer band.
    vx::report::TextItem *lbObservacao_Pedido = nullptr, *lbCond_Pagto = nullptr, *lbEmissao = nullptr;
    vx::report::TextItem *lbTitle_IPI = nullptr, *lbTotal_IPI = nullptr, *lbTitle_ICMS = nullptr, *lbTotal_ICMS = nullptr,
                         *lbTitle_Desconto = nullptr, *lbDesconto = nullptr, *lbTitle_Acrescimo = nullptr,
                         *lbAcrescimo = nullptr, *lbTitle_Frete = nullptr, *lbTitle_Total = nullptr, *lbTotal = nullptr;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    std::optional<vx::report::PageModel> paginas_;
};
