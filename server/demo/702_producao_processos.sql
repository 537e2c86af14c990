-- Production order processes of the demo: the resource that stands for external processing
-- ("CORTE EXTERNO", named in the production parameters of company 1), two more internal
-- resources, the by-product (scrap) types of group 6 (subgroup 7 shows a box in the process
-- window, subgroup 9 does not) with a scrap product, and a processor (a supplier). On the open
-- demo order 12301, process 1 (internal, pending) plans lot A012400 for the next process, and
-- process 2 takes it to the processor under purchase order 12400 (waiting for execution). The
-- demo user may cancel processes (behaviour 82) and reverse a finish date (146).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (82, 'Cancelar Processo de OP', 'Cancelar processos, planos de corte e destinos de ordens de produção'),
       (146, 'Estornar Finalização', 'Estornar a data de finalização de processos de ordens de produção');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 82, 'S'), (1, 1, 146, 'S');

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Perc_Maximo_Geracao_SubProduto, ID_Centro_Custo)
VALUES (12400, 1, 'Corte Externo (Beneficiador)', 'CORTE EXTERNO', 'S', 'N', 0, 201),
       (12401, 1, 'Linha de Corte Transversal 1', 'Tesoura 1', 'S', 'N', 3.00, 201),
       (12402, 1, 'Linha de Corte Longitudinal 2', 'Slitter 2', 'S', 'N', 2.00, 202);

INSERT INTO PR_Parametro (ID_Empresa, ID_Recurso_Corte_Externo, ID_Resp_Aprovacao_Ord_Exped, Travar_Proc_Lote_Nao_Localizado)
VALUES (1, 12400, 8, 'N');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Controle_de_SkipLote, Descr_Editavel_CadProduto)
VALUES (12400, 1, 6, 7, 'Sucata de Blank', 'SUCATA', 'N', 'N', 'N'),
       (12401, 1, 6, 9, 'Retalho de Terceiros', 'RETALHO', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel, Codigo_Classif_Fiscal)
VALUES (12400, 1, 12400, 'KG', 'SUCATA DE BLANK SAE 1008', 'S', 3);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual,
                         EMail, DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado,
                         ID_Municipio, Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (12400, 1, 'Decapagem Ômega', 'Decapagem Ômega Beneficiamentos Ltda', '61234567000117', 'J', '635099887110',
        'pcp@omega.example', '11', '43219900', 'Avenida das Indústrias', 1200, 'Distrito Industrial', '09720100', 55, 35, 3548708,
        'N', 1, 'N', 'N', 'N', 'nfe@omega.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (12400, 2);

-- The strips the slitting of the coils makes: coils of 600 mm and rolls of 300 mm.
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Espessura, Largura,
                        Comprimento, ID_Qualidade_Material, Produto_Disponivel, Codigo_Classif_Fiscal)
VALUES (12500, 1, 9702, 'TON', 'ROLO SAE 1008 1,50 X 300,00', 1.50, 300, 0, 1, 'S', 1),
       (12501, 1, 11, 'TON', 'BOBINA SAE 1008 1,50 X 600,00', 1.50, 600, 0, 1, 'S', 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote)
VALUES (1, 'A', 12400, 12501, 'A012400 BOBINA SAE 1008 1,50 X 600,00', 3001, 1.5, 600);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item, Preco_Unit_Proc_Item)
VALUES (12301, 1, 1, 1, 12501, 'TIRAS 1,50 X 600', 12.000, 'TON', 2, NULL),
       (12301, 1, 2, 1, 12400, 'SUCATA DE BLANK SAE 1008', 0, 'KG', 0, NULL),
       (12301, 2, 1, 1, 12501, 'TIRAS DECAPADAS 1,50 X 600', 6.000, 'TON', 1, 85.000000);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino,
                                                 Serie_Lote_Filho, ID_Lote_Filho, Qtde_OP_Proc_Item_Destino, ID_Tipo_Processo,
                                                 ID_Almoxarifado_Filho, ID_Terceiro_Filho, Descricao_Destino)
VALUES (12400, 1, 12301, 1, 1, 2, 'A', 12400, 6.000, 12303, 1, 3001, 'Próximo Processo: Decapagem');

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno,
                                        ID_Terceiro_Processo, ID_Condicao_Pagamento, ID_Tipo_Processo, Observacao_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo,
                                        ID_Pedido_Compra, Data_Previsao_Processo, Qtde_Bruta_Lote_Pai, Qtde_Pecas_Lote_Pai,
                                        Qtde_Fardos_Lote_Pai)
VALUES (12301, 2, 1, 'N', 12400, 1, 12303, 'Decapar e olear', 'A', 12400, 1, 3001, 'TON', 6.000, 12400, 2, 1, 12400,
        '2024-04-22 00:00:00', 6.050, 1, 1);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Ordem_Producao, ID_OrdProd_Processo,
                       Data_Incl_Pedido_Compra, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra, ID_Origem_Compra, ID_CO_Tipo_Pedido, ID_Terceiro_Entrega, ID_Tipo_Transporte)
VALUES (12400, 1, 12400, 1, 12301, 2, '2024-04-09 10:00:00', 1, 1, 1, 11, 3001, 1);

-- The purchase origin of the outside processor of the production orders.
INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao, Origem_Padrao_do_Terceiro)
VALUES (12400, 1, '2024-03-02 14:10:00', 1, 'S');

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo, ID_OrdProd_Proc_Item,
                            ID_Produto, Quantidade_Pedido, Codigo_Unidade, Preco_Pedido, Descr_Compl_Item_PedCompra,
                            ID_CO_Status_Pedido_Item)
VALUES (12400, 1, 12301, 2, 1, 4, 6.000, 'TON', 85.000000, 'TIRAS DECAPADAS 1,50 X 600', 1);
