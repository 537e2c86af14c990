#pragma once
// "Ficha Técnica do Cliente": once per customer (whatever the company that recorded it), how
// the customer receives material and certificates (VD_Ficha_Tecnica_Cliente), and the list of
// its product technical sheets, each opened in its own window. The cutting-order flag is
// changed only by holders of behaviour 151, the supplier-lot flag only by holders of 158.
//
// Inputs (also Qt properties of the same names, read when first shown): ID_Terceiro (0: the
// third-party filter opens at once and picks the customers listed), Flag_Filtro_Visivel.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QString>

class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class Field;
} // namespace vx

class TfrmVD_Ficha_Tecnica_Cliente : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Ficha_Tecnica_Cliente(QWidget *owner = nullptr);
    ~TfrmVD_Ficha_Tecnica_Cliente() override;

    // ---- Public fields ----
    int ID_Terceiro = 0;
    bool Flag_Filtro_Visivel = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Ficha_Tecnica_Cliente{QStringLiteral("cdsVD_Ficha_Tecnica_Cliente")};
    vx::ClientDataSet cdsPG_Tipo_Descarga{QStringLiteral("cdsPG_Tipo_Descarga")};
    vx::ClientDataSet cdsPG_Horario_Entrega{QStringLiteral("cdsPG_Horario_Entrega")};
    vx::ClientDataSet cdsFicha_Tecnica_Produtos{QStringLiteral("cdsFicha_Tecnica_Produtos")};
    vx::DataSource dsFicha_Tecnica_Produtos;

    // ---- Components ----
    QWidget *tbsFicha_Tecnica_Produtos = nullptr;
    QLineEdit *edtCliente = nullptr, *edtNome_Fantasia = nullptr, *edtCNPJ_CPF = nullptr;
    QToolButton *btnBuscar_Terceiro = nullptr, *btnSair = nullptr;
    vx::DBEdit *dbedtID_Terceiro = nullptr, *dbedtEMail_Destino_Certif_Qualidade = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Descarga = nullptr, *dblkpID_Horario_Entrega = nullptr;
    vx::DBCalcEdit *dbcalcQtde_Ajudantes_Necessarios_FT = nullptr, *dbcalcPeso_Maximo_Fardo_FT = nullptr;
    vx::DBComboBox *dbcbPermite_Entrada_de_Carreta_FT = nullptr, *dbcbTipo_Certificado_FT = nullptr,
                   *dbcbExigir_Ordem_Corte_Mat_Terceiros = nullptr, *dbcbNumero_Lote_Fornecedor_EtiqFinal = nullptr;
    vx::DBMemo *dbmObservacao_FT = nullptr;
    vx::DBGrid *dbgFicha_Tecnica_Produtos = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnSairClick();
    void btnBuscar_TerceiroClick();
    void cdsVD_Ficha_Tecnica_ClienteAfterInsert();
    void cdsVD_Ficha_Tecnica_ClienteAfterScroll();
    void dbgFicha_Tecnica_ProdutosDblClick();
    void dbgFicha_Tecnica_ProdutosTitleClick(vx::Field *Column);

private:
    bool Ativada = false;

    void Habilitar_Edicao_Ficha_Cliente(bool H);
    void Filtrar_Fichas_de_Clientes();
    void Abrir_Ficha_Cliente(const QString &Sentenca);
    void Carregar_Fichas_de_Produtos();
    void Mostrar_Dados_Cliente(int Terceiro);
    vx::Field *Campo(const char *nome) const;
    bool Inserindo() const;
};
