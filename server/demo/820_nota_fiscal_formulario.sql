-- The pre-printed invoice form: company 3, Filial Anchieta, issues no NF-e, so its invoices go
-- to the dot-matrix printer named in the workstation's settings file (IMPRESSORA_NF). Its form
-- carries three address lines, the branch CNPJ and the state registration. Invoice 16700
-- (active, "30 DIAS") of Ferragens Rudge Ramos bills 12 pieces of plate and a coil priced to
-- five decimals in two duplicates, with a text; invoice 16701 of the SUFRAMA customer Manaus
-- Metais prints the free-zone discount line.
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo,
  CNPJ_Empresa, Inscricao_Estadual_Empresa, Endereco_Empresa, Numero_Empresa, Complemento_Empresa, Bairro_Empresa,
  ID_Pais, Codigo_Estado, ID_Municipio, CEP_Empresa, Posto_Fiscal_da_Comarca, ID_Terceiro_Empresa_Atual)
VALUES (3, 'Vandrelux Aços Planos Ltda - Filial Anchieta', 'Vandrelux Filial Anchieta', 'S', 1, '12345678000357', '286123456110',
        'Via Anchieta', 2100, 'Km 21', 'Rudge Ramos', 55, 35, 3548708, '09696000', 'PF-SBC', NULL);

INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51, Validar_Equipamento_e_Usuario, Integrar_Financeiro, Integrar_Contabilidade,
  Integrar_Livros_Fiscais, Controle_de_Pesagem_Eletronica, Nota_Fiscal_Eletronica, Emissao_de_NFe_em_Contingencia)
VALUES (3, NULL, 'N', 'S', 'S', 'S', 'N', 'N', 'N');

INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie)
VALUES (16700, 3, 'Série 1 da Anchieta', '2016-01-01 00:00:00', '1');

INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (3, 1, 'S');

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 3, 1, ID_Menu, 'S' FROM CA_Menu;

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (3, 1, 52, 'S'), (3, 1, 110, 'S');

INSERT INTO FA_Linha_Cabecalho_Filial (ID_Empresa, Linha, Coluna, Texto_Linha, Condensado) VALUES
  (3, 6, 66, 'VIA ANCHIETA, 2100 - KM 21 - RUDGE RAMOS', 'N'),
  (3, 7, 66, 'SAO BERNARDO DO CAMPO - SP', 'N'),
  (3, 8, 66, 'CEP 09696-000 - FONE (11) 4321-1670', 'N'),
  (3, 10, 66, 'CNPJ 12.345.678/0003-57', 'N'),
  (3, 12, 99, '286.123.456.110', 'N');

-- The branch keeps the head office's chart of accounts, which its sale posts to.
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF)
SELECT 3, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF FROM CT_Plano_Conta WHERE ID_Empresa = 1;

INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Descricao_Entrada_Saida, Entrada_Saida_Disponivel,
  Identificador_CFOP, Descricao_Nat_Oper_NF, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Fornecedor_Proprietario, Descricao_Completa)
VALUES (3, 16700, 'S', 'Venda de produção do estabelecimento', 'S', '5101', 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO', '11201', '31201', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1, 'N', 'Venda de produção do estabelecimento');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual,
                         Nr_Inscricao_SUFRAMA, DDD_Comercial, Telefone_Comercial, Telefone_Fax, Endereco, Numero, Complemento, Bairro, CEP,
                         ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (16700, 3, 'Ferragens Rudge', 'Ferragens Rudge Ramos Ltda', '16700001000189', 'J', '635167000110', NULL, '11', '43216700',
        '43216701', 'Rua Tiradentes', 1670, 'Loja 2', 'Rudge Ramos', '09641000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@ferragensrudge.example'),
       (16701, 3, 'Manaus Metais', 'Manaus Metais da Amazônia Ltda', '16701001000101', 'J', '053167010', '201670100', '92', '36167010',
        NULL, 'Avenida Buriti', 167, NULL, 'Distrito Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@manausmetais.example');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Representante, ID_Status_Faturamento,
                            Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada, CFOPS_NF_Fat, ID_Responsavel_Frete, ICMS_Base_Fat, ICMS_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_NF_Fat, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF)
VALUES (16700, 16700, 3, 16700, 2, 1, 2, '2026-12-14 00:00:00', 'N', '5.101', 1, 19827.16, 3568.89, 19827.16, 0, 0, 19827.16, 3, 'VOLUMES',
        'VANDRELUX', 5.120, 5.050, 1, '2026-12-14 00:00:00', 1),
       (16700, 16701, 3, 16701, 2, 1, 2, '2026-12-15 00:00:00', 'N', '5.101', 1, 0, 0, 4650.00, 0, 0, 4324.50, 1, 'BOBINA', 'VANDRELUX',
        1.520, 1.500, 1, '2026-12-15 00:00:00', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat,
                                 Valor_Item_Fat, Valor_ZFranca_Item_Fat, ICMS_Aliquota_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Valor_Item_Fat)
VALUES (16700, 16700, 1, 3, 16700, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 'TON', 1.050, 12, 5714.28571, 6000.00, 0, 18, 0, 0),
       (16700, 16700, 2, 3, 16700, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 4.000, 0, 3456.79, 13827.16, 0, 18, 0, 0),
       (16700, 16701, 1, 3, 16700, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.500, 0, 3100.00, 4324.50, 325.50, 0, 0, 0);

INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento)
VALUES (16700, 16700, 'Pedido do cliente 8812/26.
Entrega na portaria 2.');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
                       FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo)
VALUES (16700, 3, 16700, 16700, 1, 1, 16700, '00016700', '01', '2026-12-14 00:00:00', '2027-01-13 00:00:00', 9913.58, 9913.58),
       (16701, 3, 16700, 16700, 1, 1, 16700, '00016700', '02', '2026-12-14 00:00:00', '2027-02-12 00:00:00', 9913.58, 9913.58),
       (16702, 3, 16701, 16701, 1, 1, 16701, '00016701', '01', '2026-12-15 00:00:00', '2027-01-14 00:00:00', 4324.50, 4324.50);
