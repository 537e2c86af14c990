#pragma once
// The titles of one kind of line already settled in a movement (titles receivable or payable,
// debit or credit notices written off, titles reactivated), by mode of ID_Tipo_Movimento_Item.
// "Filtrar" offers the open titles of the filter in the selection dialog and sends what it
// built; "Alterar Valores" lowers what is paid of the current title; "Excluir Itens
// Selecionados" takes the chosen lines out. The caller sets ID_Movimento, ID_Tipo_Movimento,
// ID_Tipo_Movimento_Item and Apenas_Visualizar_Lancamentos (properties through the registry).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
class Field;
} // namespace vx

class Tfrm_Movto_Financeiro_Titulos_Selecionados : public QDialog {
public:
    explicit Tfrm_Movto_Financeiro_Titulos_Selecionados(QWidget *owner = nullptr);

    int ID_Movimento = 0, ID_Tipo_Movimento = 0, ID_Tipo_Movimento_Item = 0;
    bool Apenas_Visualizar_Lancamentos = false;

    vx::ClientDataSet cdsTitulos_em_Movimento{QStringLiteral("cdsTitulos_em_Movimento")};
    vx::DataSource dsTitulos_em_Movimento;
    vx::ClientDataSet cdsEmpresa{QStringLiteral("cdsEmpresa")};
    vx::ClientDataSet cdsEspecie_Titulo{QStringLiteral("cdsEspecie_Titulo")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpEmpresa = nullptr, *dblkpEspecie_Titulo = nullptr;
    QLineEdit *edtNumero_Titulo = nullptr, *edtParcela_Titulo = nullptr, *edtTerceiro = nullptr, *edtNumero_Documento = nullptr, *edtSerie = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr, *edtVencimento_Inicial = nullptr, *edtVencimento_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QLabel *lblMensagem_Reativacao_de_Titulos = nullptr;
    vx::DBGrid *DBGTitulos = nullptr;
    QMenu *pmTitulos = nullptr;
    QAction *mniAlterar_Valores = nullptr;
    QPushButton *btnExcluir = nullptr;

    // ---- Handlers ----
    void FormShow();
    void Carregar_Titulos_em_Movimento();
    void DBGTitulosTitleClick(vx::Field *Campo);
    void btnProcura_TerceiroClick();
    void btnFiltrarClick();
    void mniAlterar_ValoresClick();
    void btnExcluirClick();

    // The select of the open titles the filter offers (empty when the movement is not open).
    QString Sentenca_dos_Titulos_em_Aberto() const;

    QString CNPJ_CPF_do_Terceiro_Selecionado;
    QString ID_Grupo_Especie_Titulo;
    QString Campo_Ordenado_Anterior;
    bool Ordenacao_Descendente = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Reativacao() const;
    bool Movimento_Aberto() const;
    int Inteiro(const char *Campo) const;
};
