#pragma once
// The current company's sales parameters: one row with the users who approve and answer for
// sales orders at each level, the minimum instalment value, tolerances and time limits. A
// single-row editor: no navigation, no filter, never a delete, and Incluir only while the
// company has no row.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <array>

class QLineEdit;

namespace vx {
class DBCalcEdit;
}

class TfrmVD_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Parametro(QWidget *owner = nullptr);

    // One responsible of the row: its column, caption and the approver search's user group.
    struct TResponsavel {
        const char *Coluna;
        const char *Rotulo;
        int Grupo_Entidade;
        QToolButton *Botao = nullptr; // "..."
        QLineEdit *Nome = nullptr;    // the user's name, read-only
    };

    vx::ClientDataSet cdsVD_Parametro{QStringLiteral("cdsVD_Parametro")};
    // In the order the confirm checks them.
    std::array<TResponsavel, 6> Responsaveis{{
        {"ID_Responsavel_Gerencia", "Responsável Gerência", 3},
        {"ID_Responsavel_Credito", "Responsável Crédito", 4},
        {"ID_Responsavel_Diretoria", "Responsável Diretoria", 2},
        {"ID_Resp_Padrao_Alteracao_PV", "Responsável Padrão Alteração PV", 4},
        {"ID_Responsavel_Suprimentos", "Responsável Suprimentos", 4},
        {"ID_Resp_Aprov_PV_Nao_Disp", "Responsável Aprovação PV Não Disponíveis", 4},
    }};
    vx::DBCalcEdit *dbcalcPerc_Tolerancia_Liquidacao_PV = nullptr;

    void FormShow() override;
    void Navegar(bool Yesno) override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnExcluirClick() override;

private:
    void Procurar_Responsavel(TResponsavel &Responsavel);
    void Exibir_Nomes_Responsaveis();
};
