#pragma once
// "Procura de Saldos em Estoque": the dialog in which the user states which stock balances to
// look for (group and types or subgroups, dimensions, quality, pickled or oiled, a lot or lot
// texts, days in stock, reservation, warehouses, owner, supplier and holder, balance bounds
// and, where allowed, all companies). It sends no request: it validates the choices and leaves
// them in its public fields and controls, from which the openers build the balance request.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
class DBRadioGroup;
class ParallelListBox;
} // namespace vx

class TfrmProcura_Saldos_em_Estoque : public QDialog {
public:
    explicit TfrmProcura_Saldos_em_Estoque(QWidget *owner = nullptr);

    // The product suggested by the opener (this dialog's own record).
    struct TProduto {
        int ID_Grupo_Produto = 0;
        int ID_Tipo_Produto = 0;
        double Espessura = 0, Largura = 0, Comprimento = 0, Base = 0, Aba = 0, Abinha = 0, Diametro = 0;
        int ID_Qualidade_Material = 0;
        QString Material_Decapado;
    };

    // Inputs.
    bool Procura_Com_Saldo = false;
    bool Somente_Materiais_Produtivos = false;
    bool Somente_Materiais_Improdutivos = false;
    TProduto Produto_Sugerido;
    bool Filtro_Materiais_LCG = false;
    double Espessura_Material_LCG = 0, Largura_Material_LCG = 0, Comprimento_Material_LCG = 0;
    int ID_Qualidade_Material_LCG = 0, ID_Grupo_Produto_LCG = 0, ID_Tipo_Produto_LCG = 0;
    QString Material_Decapado_LCG;
    bool Filtrar_Todas_Empresas = false;

    // Outputs.
    bool Filtro_Solicitado = false;
    QString Serie_Lote_Informado;
    qint64 ID_Lote_Informado = 0;
    QString Tipos_Produto_Selecionados;
    QString SubGrupos_Produto_Selecionados;
    QString ID_Lista_Almoxarifados;
    int ID_Grupo_de_Qualidade_Selecionada = 0; // also an input
    int ID_SubGrupo_de_Qualidade_Selecionada = 0;
    int ID_Qualidade_Selecionada = 0;
    int ID_Terceiro_Proprietario_Lote = 0, ID_Terceiro_Fornecedor_Lote = 0, ID_Terceiro_Material = 0;

    // Datasets.
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    vx::ClientDataSet cdsSubgrupo_Produto{QStringLiteral("cdsSubgrupo_Produto")};
    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};

    // Controls the openers read.
    QGroupBox *gbDimensoes = nullptr, *gbSaldo_Atual = nullptr, *gbAlmoxarifados = nullptr, *gbQualidade = nullptr,
              *gbFiltrar_Todas_Empresas = nullptr, *gbLote = nullptr;
    vx::DBCalcEdit *edtEspessura_Inicial = nullptr, *edtEspessura_Final = nullptr, *edtLargura_Inicial = nullptr,
                   *edtLargura_Final = nullptr, *edtComprimento_Inicial = nullptr, *edtComprimento_Final = nullptr,
                   *edtBase_Inicial = nullptr, *edtBase_Final = nullptr, *edtAba_Inicial = nullptr, *edtAba_Final = nullptr,
                   *edtAbinha_Inicial = nullptr, *edtAbinha_Final = nullptr, *edtDiametro_Inicial = nullptr,
                   *edtDiametro_Final = nullptr;
    vx::DBCalcEdit *edtSaldo_Atual_Maior_que = nullptr, *edtSaldo_Atual_Menor_que = nullptr;
    vx::DBCalcEdit *edtDias_Minimos_de_Permanencia = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr, *dblkpTipo_Produto = nullptr;
    QLabel *lblTipo_Produto = nullptr, *lblDias_Minimos = nullptr, *lblDescricao_Produto = nullptr,
           *lblObservacao_Lote = nullptr, *lblQualidade = nullptr, *lblLote = nullptr, *lblDescricao_Lote = nullptr,
           *lblDescr_Complementar = nullptr;
    vx::ParallelListBox *RxChkLBCE_Tipo_Produto = nullptr, *RxChkLBCE_Subgrupo_Produto = nullptr,
                        *RxChkLBPG_Almoxarifado = nullptr;
    QLineEdit *edtLote = nullptr, *edtDescricao_Lote = nullptr, *edtDescr_Complementar_Lote = nullptr,
              *edtObservacao_Lote = nullptr, *edtDescricao_Produto = nullptr, *editDescricao_Qualidade = nullptr,
              *edtProprietario_Lote = nullptr, *edtFornecedor_Lote = nullptr, *edtMaterial_no_Terceiro = nullptr,
              *edtNumero_Lote_Fornecedor = nullptr;
    vx::DBRadioGroup *rgDecapOleado = nullptr;
    QPushButton *btnBuscarQualidade = nullptr, *btnProcura_Proprietario_Lote = nullptr,
                *btnProcura_Fornecedor_Lote = nullptr, *btnProcura_Material_no_Terceiro = nullptr, *btnFiltrar = nullptr;
    QCheckBox *chkMaterial_Sem_Reserva = nullptr, *chkFiltrar_Todas_Empresas = nullptr;

    // The key of the group box (0 when none).
    int Grupo_Selecionado() const;

    void FormShow();
    void FormActivate();
    void dblkpGrupo_ProdutoChange();
    void chkFiltrar_Todas_EmpresasClick();
    void btnBuscarQualidadeClick();
    // Checks the lot typed; from "Filtrar" the focus then moves on. False when refused.
    bool edtLoteExit(bool Do_Filtrar = false);
    void btnFiltrarClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Ajustar_Tela_Materiais_Improdutivos();
    void Carregar_Almoxarifados();
    void Carregar_Tipos_de_Produto();
    void Carregar_Subgrupos_de_Produto();
    void Procurar_Terceiro(int &ID_Terceiro, QLineEdit *Edit);
    void Mostrar_Decapado(const QString &Material_Decapado);

    bool Tela_Ja_Ativada = false;
    bool Validando_Lote = false;
    QString Lote_Conferido; // the lot last found, as shown: "Filtrar" does not look it up again
};
