// The customer product technical sheet: the pending-approval list, insert and edit with their
// defaults and guards, the tolerance and packing checks of the save in their order, the change
// reason and its exact command, the undoing of an approval after a change, and deletion.

#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao.h"
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Produto.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/Field.h"
#include "platform/format/Decimal.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace vx::test;

namespace {

// Customer 40 (ACME) is a programming customer, 41 (Beta) is not. Product types: 10 strips of
// subgroup 3, 11 sheets of subgroup 1, 12 coils of subgroup 2, 20 zinc coated (group 4), 30
// rolls (subgroup 4). Packings: 1 of subgroup 3, 2 of subgroup 2, 4 of subgroup 4, 9 of
// subgroup 9 (fits none of the products).
const QString kFichaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Gerente G', 'g'), (3, 'Diretor D', 'd');
INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Diretoria) VALUES (1, 2, 3);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Cliente_de_Programacao) VALUES
  (40, 1, 'ACME LTDA', 'ACME', 'S'), (41, 1, 'BETA LTDA', 'BETA', 'N');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
  Descricao_Resu_Tipo_Produto) VALUES (10, 1, 1, 3, 'Tira', 'TIRA'), (11, 1, 1, 1, 'Chapa', 'CHAPA'), (12, 1, 1, 2, 'Bobina', 'BOBINA'),
  (20, 1, 4, 1, 'Chapa Zincada', 'CHAPA ZINCADA'), (30, 1, 1, 4, 'Rolo', 'ROLO');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento, Material_Decapado) VALUES
  (100, 1, 10, 'TIRA 1,50 X 1200', 1.50, 1200, 0, 'N'), (101, 1, 10, 'TIRA 1,50 X 510', 1.50, 510, 0, 'N'),
  (102, 1, 11, 'CHAPA 1,50 X 510', 1.50, 510, 0, 'N'), (103, 1, 20, 'CHAPA ZINCADA 1,50 X 1200', 1.50, 1200, 0, 'N'),
  (104, 1, 30, 'ROLO 1,50 X 1200', 1.50, 1200, 0, 'N'), (105, 1, 12, 'BOBINA 1,50 X 1200', 1.50, 1200, 0, 'N');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete tiras', 3, 'S'), (2, 1, 'Bobina cintada', 2, 'S'), (4, 1, 'Rolo cintado', 4, 'S'), (9, 1, 'Fardo', 9, 'S');
INSERT INTO VD_Status_Ficha_Tec_Cliente_Produto (ID_Status_FT_ClienteProduto, Descr_Status_FT_ClienteProduto) VALUES
  (1, 'Em Elaboração'), (2, 'Aguardando Gerência'), (3, 'Aguardando Diretoria'), (4, 'Aprovada');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Espessura_FT, Largura_FT,
  Comprimento_FT, ID_Embalagem, Valor_Unitario_FT, ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, ID_Resp_Aprovacao_Gerencia_FT,
  ID_Resp_Aprovacao_Diretoria_FT, PPAP_Pendente) VALUES
  (1, 40, 105, 'X1   ', 1.50, 1200, NULL, 2, 5.12345, 4, 3, 2, 3, 'N'),
  (1, 40, 100, 'A2', 1.50, 1200, NULL, 1, 4.5, 2, 3, 1, 3, 'N'),
  (1, 40, 101, 'A3', 1.50, 510, NULL, 1, 4.5, 3, 3, 2, 1, 'N'),
  (1, 41, 100, 'T100', 1.50, 1200, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 101, 'T101', 1.50, 510, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 102, 'T102', 1.50, 510, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 103, 'T103', 1.50, 1200, NULL, NULL, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 104, 'T104', 1.50, 1200, NULL, 4, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 105, 'T105', 1.50, 1200, NULL, 2, 5.12345, 4, 1, 2, 3, 'N');
)");

const QString kFichaSemMotivo = QStringLiteral("A Embalagem Não Confere com o Produto!");

class FichaTecnica : public RegistroTeste {
protected:
    FichaTecnica() : RegistroTeste(kFichaFixture) { session.server.grant({"VD_Ficha_Tecnica_Cliente"}); }

    std::unique_ptr<TfrmVD_Ficha_Tec_Cliente_Produto> abrirFicha(int terceiro, int produto = 0, const QString &codigo = {})
    {
        auto w = std::make_unique<TfrmVD_Ficha_Tec_Cliente_Produto>(&session.main());
        w->setProperty("ID_Terceiro", terceiro);
        w->setProperty("ID_Produto", produto);
        w->setProperty("Codigo_do_Material_do_Cliente", codigo);
        showWindow(w.get());
        return w;
    }

    static vx::Field *campoFicha(TfrmVD_Ficha_Tec_Cliente_Produto &w, const char *nome)
    {
        return w.cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QString::fromLatin1(nome));
    }

    static void decimalFicha(TfrmVD_Ficha_Tec_Cliente_Produto &w, const char *nome, const char *valor)
    {
        campoFicha(w, nome)->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(valor)));
    }

    QStringList comandosFicha(const char *raiz)
    {
        QStringList comandos;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QString::fromLatin1(raiz) + QLatin1Char('>')))
                comandos << c;
        return comandos;
    }

    void motivoFicha(const QString &texto)
    {
        modals.expect<TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao>("TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao",
                                                                [texto](TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao &d) {
                                                                    typeText(d.edtMotivo_Alteracao, texto);
                                                                    click(&d, "btnGravar");
                                                                });
    }

    Modals modals;
};

struct CasoToleranciaFicha {
    const char *codigo;
    const char *campo;
    const char *valor;
    const char *mensagem; // the tolerance message, or the packing's (the dimensions passed)
};

} // namespace

TEST_F(FichaTecnica, Tolerancias_EspessuraLarguraComprimento_PorProdutoESubgrupo)
{
    const CasoToleranciaFicha casos[] = {
        {"T100", "Espessura_FT", "1.47", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Espessura_FT", "1.53", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Espessura_FT", "1.45", "Espessura não Permitida"},
        {"T100", "Espessura_FT", "1.55", "Espessura não Permitida"},
        {"T100", "Largura_FT", "1195", "Largura não permitida"},
        {"T100", "Largura_FT", "1195.01", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Largura_FT", "1205", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Largura_FT", "1205.01", "Largura não permitida"},
        {"T100", "Comprimento_FT", "50", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Comprimento_FT", "50.01", "Comprimento não Permitido"},
        {"T102", "Largura_FT", "501", "A Embalagem Não Confere com o Produto!"},
        {"T101", "Largura_FT", "505", "Largura não permitida"},
        {"T101", "Largura_FT", "515", "A Embalagem Não Confere com o Produto!"},
    };
    auto w = abrirFicha(41);
    for (const CasoToleranciaFicha &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.codigo), QLatin1String(c.campo), QLatin1String(c.valor)).toStdString());
        ASSERT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QString::fromLatin1(c.codigo))));
        click(w.get(), "btnAlterar");
        decimalFicha(*w, c.campo, c.valor);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        click(w.get(), "btnCancelar");
    }
    EXPECT_TRUE(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto").isEmpty());
}

TEST_F(FichaTecnica, Gravar_OrdemDasVerificacoes_EmbalagemRevestimentoDiametroSubgrupo)
{
    auto w = abrirFicha(41, 103, QStringLiteral("T103"));
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString(), QStringLiteral("T103"));
    click(w.get(), "btnAlterar");
    messages.expect(Information, "O Tipo da Embalagem deve ser Informado!");
    bool listaAberta = false;
    modals.expect("TfrmProcura_Generica", [&](QWidget &lista) {
        listaAberta = true;
        reject(lista);
    });
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(listaAberta);
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsContinuacao);

    campoFicha(*w, "ID_Embalagem")->setAsInteger(1);
    w->edtEmbalagem->setText(QStringLiteral("Palete tiras"));
    messages.expect(Information, "O Tipo da Revestimento deve ser Informado para Produtos Zincados!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsContinuacao);
    click(w.get(), "btnCancelar");

    ASSERT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QStringLiteral("T104"))));
    click(w.get(), "btnAlterar");
    decimalFicha(*w, "Diametro_Interno_Min_FT", "0.5");
    decimalFicha(*w, "Diametro_Interno_Max_FT", "600");
    messages.expect(Information, "O Diâmetro Interno deve ser Informado para Rolos!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    decimalFicha(*w, "Diametro_Interno_Min_FT", "0.6");
    campoFicha(*w, "ID_Embalagem")->setAsInteger(1);
    messages.expect(Information, kFichaSemMotivo);
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
}

TEST_F(FichaTecnica, NovaFicha_CodigoRepetidoNaSaidaENoGravar_ESemClienteRecusaIncluir)
{
    auto w = abrirFicha(40);
    modals.expect("TfrmCE_Procura_Produto", [](QWidget &procura) { reject(procura); });
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
    EXPECT_EQ(campoFicha(*w, "ID_Resp_Aprovacao_Gerencia_FT")->asInteger(), 2);
    EXPECT_EQ(campoFicha(*w, "ID_Resp_Aprovacao_Diretoria_FT")->asInteger(), 3);
    EXPECT_EQ(campoFicha(*w, "PPAP_Pendente")->asString(), QStringLiteral("N"));
    typeText(w->dbedtCodigo_Material_Cliente, QStringLiteral(" X1"));
    messages.expect(Information, "Código de Material de Cliente já Cadastrado!");
    leave(w->dbedtCodigo_Material_Cliente);
    messages.verify();

    // The same product and code at save, the dimensions and packing of that product.
    campoFicha(*w, "ID_Produto")->setAsInteger(105);
    campoFicha(*w, "Codigo_Material_Cliente")->setAsString(QStringLiteral("X1"));
    campoFicha(*w, "ID_Embalagem")->setAsInteger(2);
    w->edtEmbalagem->setText(QStringLiteral("Bobina cintada"));
    messages.expect(Information, "Ficha Técnica para este Material já Cadastrada!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Terceiro = 40"), "3");

    auto pendentes = abrirFicha(0);
    messages.expect(Information, "Impossível realizar esta operação!");
    click(pendentes.get(), "btnIncluir");
    EXPECT_EQ(pendentes->cdsVD_Ficha_Tec_Cliente_Produto.state(), vx::DataSetState::Browse);
}

TEST_F(FichaTecnica, NovaFicha_ClienteComumNasceAprovada)
{
    auto w = abrirFicha(41);
    modals.expect("TfrmCE_Procura_Produto", [](QWidget &procura) { reject(procura); });
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 4);
    EXPECT_TRUE(campoFicha(*w, "ID_Resp_Aprovacao_Gerencia_FT")->isNull());
    EXPECT_EQ(campoFicha(*w, "ID_Terceiro")->asInteger(), 41);
    click(w.get(), "btnCancelar");
}

TEST_F(FichaTecnica, Pendentes_SomenteAsQueAguardamOUsuario)
{
    auto w = abrirFicha(0);
    // The demo user (1) is the management approver of A2 in 2 and the board approver of A3 in 3.
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, QStringLiteral("Codigo_Material_Cliente")),
              QStringList({QStringLiteral("A2"), QStringLiteral("A3")}));
}

TEST_F(FichaTecnica, PrecoAlterado_RegistraOMotivoEDesfazAAprovacao)
{
    auto w = abrirFicha(40, 105, QStringLiteral("X1"));
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString().trimmed(), QStringLiteral("X1"));
    EXPECT_EQ(w->edtCliente->text(), QStringLiteral("ACME LTDA"));
    click(w.get(), "btnAlterar");
    decimalFicha(*w, "Valor_Unitario_FT", "5.5");
    motivoFicha(QStringLiteral("Reajuste"));
    messages.expect(Information, "Esta Ficha Técnica Deverá ser Novamente Finalizada !");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto"),
              QStringList({QStringLiteral("<gravar_alteracao_ficha_tec_cliente_produto><id_terceiro>40</id_terceiro><id_produto>105</id_produto>"
                                          "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Preço alterado de R$ "
                                          "5,12345 para R$ 5,5 - Reajuste</motivo_alteracao_ft></gravar_alteracao_ficha_tec_cliente_produto>")}));
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>105</id_produto>"
                                          "<codigo_material_cliente>X1</codigo_material_cliente><desfazer_aprovacao>-1</desfazer_aprovacao>"
                                          "</update_vd_ft_cliente_produto>")}));
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto || '|' || Motivo_Alteracao_FT || '|' || ID_Resp_Inclusao_FT FROM "
                       "VD_Ficha_Tec_Cliente_Produto WHERE ID_Produto = 105 AND ID_Terceiro = 40"),
              QStringLiteral("1|Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste|1"));
    EXPECT_FALSE(w->Editando());
}

TEST_F(FichaTecnica, AlteracaoSemMudancaDePreco_MotivoComecaComBrancoESemNovaFinalizacao)
{
    struct Caso {
        const char *preco;
    } casos[] = {{nullptr}, {"5.123451"}};
    auto w = abrirFicha(41, 105, QStringLiteral("T105"));
    for (const Caso &c : casos) {
        click(w.get(), "btnAlterar");
        if (c.preco)
            decimalFicha(*w, "Valor_Unitario_FT", c.preco);
        motivoFicha(QStringLiteral("Reajuste"));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto")
                        .last()
                        .contains(QStringLiteral("<motivo_alteracao_ft> Reajuste</motivo_alteracao_ft>")));
        EXPECT_EQ(servidor("SELECT '[' || Motivo_Alteracao_FT || ']' FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Produto = 105 AND ID_Terceiro = 41"),
                  QStringLiteral("[ Reajuste]"));
    }
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
}

TEST_F(FichaTecnica, FichaAprovadaDeClienteDeProgramacao_ToleranciaExigeNovaFinalizacao_ObservacaoDoCertificadoNao)
{
    auto w = abrirFicha(40, 105, QStringLiteral("X1"));
    click(w.get(), "btnAlterar");
    campoFicha(*w, "Observacao_Certificado_FT")->setAsString(QStringLiteral("Imprimir lote do fornecedor"));
    motivoFicha(QStringLiteral("Certificado"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 4);

    click(w.get(), "btnAlterar");
    decimalFicha(*w, "Largura_Minimo_FT", "0.5");
    motivoFicha(QStringLiteral("Tolerancia"));
    messages.expect(Information, "Esta Ficha Técnica Deverá ser Novamente Finalizada !");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto").size(), 1);
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
}

TEST_F(FichaTecnica, AguardandoAprovacao_NemAlteraNemExclui)
{
    auto w = abrirFicha(40, 100, QStringLiteral("A2"));
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString(), QStringLiteral("A2"));
    messages.expect(Information, "Ficha Técnica em Status que Impede sua Alteração!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    messages.expect(Confirmation, "Confirma a Exclusão desta Ficha Técnica?", Answer::Yes)
        .expect(Information, "Ficha Técnica em Status que Impede sua Exclusão");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'A2'"), "1");
}

TEST_F(FichaTecnica, Servidor_RecusaStatusDataEMotivoPeloApply)
{
    auto w = abrirFicha(41, 105, QStringLiteral("T105"));
    click(w.get(), "btnAlterar");
    campoFicha(*w, "ID_Status_FT_ClienteProduto")->setAsInteger(1);
    motivoFicha(QStringLiteral("Forcar"));
    messages.expect(Information, "O status da Ficha Técnica só é alterado pela sua tramitação.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    click(w.get(), "btnCancelar");
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'T105'"), "4");
}

TEST(FichaTecnicaMotivo, SemMotivo_PedeEFicaAberto)
{
    Messages messages;
    messages.expect(Information, "Necessário informar o motivo da alteração");
    TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao d(nullptr);
    showWindow(&d);
    typeText(d.edtMotivo_Alteracao, QStringLiteral("   "));
    click(&d, "btnGravar");
    EXPECT_TRUE(d.isVisible());
    pressKey(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    typeText(d.edtMotivo_Alteracao, QStringLiteral("Reajuste"));
    click(&d, "btnGravar");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
